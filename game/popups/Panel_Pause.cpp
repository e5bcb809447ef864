/*
 * Runs the pause dialog as a bracket around the match's exit flow. Showing it raises
 * OnUserInPauseUI with true and calls ExitGameBefore; either button then hides it, which raises
 * false, and closes the bracket with ExitGameAfter to leave or CancleExitGame to go on. Clicks and
 * the back key reach the handlers through PopupButton, so a locked window ignores them.
 */
#include "game/popups/Panel_Pause.h"

#include "engine/resources/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "framework/audio/QirMusicDefine.h"
#include "game/match/GameResponse.h"
#include "game/popups/ExitGameHelper.h"
#include "game/popups/PopupButton.h"

namespace hushvale {

void Panel_Pause::Register(engine::ComponentRegistry& registry) {
    registry.Register<Panel_Pause>("Panel_Pause")
        .Field("backBtn", &Panel_Pause::backBtn)
        .Field("continueBtn", &Panel_Pause::continueBtn);
}

void Panel_Pause::OnInitProperty(framework::UIWindowProperty& property) {
    property.windowType = framework::UIWindowType::Popup;
    property.bgMaskMode = framework::UIWindowBgMaskMode::Normal;
}

void Panel_Pause::OnInit() {
    PopupButton::Bind(*this, backBtn.Get(), framework::QirMusicDefine::CommonConfirm,
                      [this] { OnClickBackBtn(); });
    PopupButton::Bind(*this, continueBtn.Get(), framework::QirMusicDefine::OkButton,
                      [this] { OnClickContinueBtn(); });
}

void Panel_Pause::OnBeforeShow(const framework::Qir_WindowParamPtr& /*showData*/) {
    GameResponse::OnUserInPauseUI.Raise(true);
    ExitGameHelper::ExitGameBefore(true);
}

void Panel_Pause::OnBeforeHide(const framework::Qir_WindowParamPtr& /*hideData*/) {
    GameResponse::OnUserInPauseUI.Raise(false);
}

// Hide comes first so that OnUserInPauseUI(false) is out before the match is left.
void Panel_Pause::OnClickBackBtn() {
    Hide();
    ExitGameHelper::ExitGameAfter();
}

void Panel_Pause::OnClickContinueBtn() {
    Hide();
    ExitGameHelper::CancleExitGame();
}

// The key stands for continueBtn; backBtn, despite its name, leaves the match.
void Panel_Pause::OnAndroidBackDown() {
    PopupButton::Press(*this, framework::QirMusicDefine::OkButton, [this] { OnClickContinueBtn(); });
}

}  // namespace hushvale
