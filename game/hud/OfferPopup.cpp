/*
 * Opens as a popup window with the normal background mask and brackets its time on screen with two
 * ExitGameHelper calls.
 */
#include "game/hud/OfferPopup.h"

#include "game/popups/ExitGameHelper.h"

namespace hushvale {

void OfferPopup::OnInitProperty(framework::UIWindowProperty& property) {
    property.windowType = framework::UIWindowType::Popup;
    property.bgMaskMode = framework::UIWindowBgMaskMode::Normal;
}

void OfferPopup::OnBeforeShow(const framework::Qir_WindowParamPtr&) {
    ExitGameHelper::ExitGameBefore(true);
}

// Ends the hold begun in OnBeforeShow, so the two must stay paired.
void OfferPopup::OnAfterHide(const framework::Qir_WindowParamPtr&) {
    ExitGameHelper::CancleExitGame();
}

}  // namespace hushvale
