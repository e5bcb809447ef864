/*
 * Reuses the notice if it is already up, otherwise shows it, then stores the callback on it;
 * without a UI manager the callback is dropped unrun.
 */
#include "game/popups/NetTipHelper.h"

#include <utility>

#include "framework/windows/UIManager.h"
#include "game/popups/Panel_NetError.h"

namespace hushvale {

void NetTipHelper::ShowError(std::function<void()> result) {
    framework::UIManager* ui = framework::UIManager::Instance();
    if (!ui) return;
    Panel_NetError* notice = ui->GetWindow<Panel_NetError>(false, false);
    if (!notice || !notice->IsShown()) notice = ui->ShowWindow<Panel_NetError>();
    if (notice) notice->closeEvent = std::move(result);
}

}  // namespace hushvale
