#include "game/popups/TipController.h"

#include "framework/windows/UIManager.h"
#include "game/popups/Panel_Tip.h"

namespace hushvale {

void TipController::ShowTip(std::string_view content, int second) {
    framework::UIManager* ui = framework::UIManager::Instance();
    if (!ui) return;
    Panel_Tip* tip = ui->GetWindow<Panel_Tip>(false, false);
    // Hidden and shown again (both at once: it has no animations), so it rises above
    // every window of its layer.
    if (tip) tip->Hide();
    if (!tip || !tip->IsShown()) tip = ui->ShowWindow<Panel_Tip>();
    if (tip) tip->ShowTip(content, second);
}

}  // namespace hushvale
