/*
 * Turns one flag into showing or hiding the Panel_NetLoading window, and does nothing when there
 * is no UI manager.
 */
#include "game/popups/NetLoadingHelper.h"

#include "framework/windows/UIManager.h"
#include "game/popups/Panel_NetLoading.h"

namespace hushvale {

void NetLoadingHelper::Show(bool active) {
    framework::UIManager* ui = framework::UIManager::Instance();
    if (!ui) return;
    if (active)
        ui->ShowWindow<Panel_NetLoading>();
    else
        ui->HideWindow<Panel_NetLoading>(true);
}

}  // namespace hushvale
