/*
 * Offers leaving or staying while the match goes on. Showing it holds the controls through
 * ExitGameHelper; staying releases them, and leaving hands the exit to the end of the close
 * animation.
 */
#include "game/popups/Panel_OnlineExitGame.h"

#include "engine/core/GameObject.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "framework/audio/QirMusicDefine.h"
#include "framework/windows/UIManager.h"
#include "game/popups/ExitGameHelper.h"
#include "game/popups/PopupButton.h"

namespace hushvale {

void Panel_OnlineExitGame::Register(engine::ComponentRegistry& registry) {
    registry.Register<Panel_OnlineExitGame>("Panel_OnlineExitGame")
        .Field("animateRoot", &Panel_OnlineExitGame::animateRoot)
        .Field("exitBtn", &Panel_OnlineExitGame::exitBtn)
        .Field("closeBtn", &Panel_OnlineExitGame::closeBtn);
}

engine::GameObject* Panel_OnlineExitGame::AnimatedBody() const {
    return animateRoot.Get();
}

void Panel_OnlineExitGame::OnInitProperty(framework::UIWindowProperty& property) {
    property.windowType = framework::UIWindowType::Top2;
    property.bgMaskMode = framework::UIWindowBgMaskMode::Normal;
}

void Panel_OnlineExitGame::OnInit() {
    PopupButton::Bind(*this, exitBtn.Get(), framework::QirMusicDefine::CommonConfirm,
                      [this] { OnClickExitBtn(); });
    PopupButton::Bind(*this, closeBtn.Get(), framework::QirMusicDefine::CloseWindow,
                      [this] { OnClickCloseBtn(); });
}

void Panel_OnlineExitGame::OnBeforeShow(const framework::Qir_WindowParamPtr& /*showData*/) {
    // False leaves game time running, so the match can change or end while the question is up.
    ExitGameHelper::ExitGameBefore(false);
}

// ExitGameAfter is passed as the hide callback, bound to the match running at the moment of the
// click. If that match is cleared before the popup has closed, the exit is skipped.
void Panel_OnlineExitGame::OnClickExitBtn() {
    if (framework::UIManager* ui = framework::UIManager::Instance())
        ui->HideWindow<Panel_OnlineExitGame>(ExitGameHelper::WhileSameMatch(&ExitGameHelper::ExitGameAfter));
}

// Controls return right after Hide is called, without waiting for a callback, and according to the
// survivor's state at this moment.
void Panel_OnlineExitGame::OnClickCloseBtn() {
    Hide();
    ExitGameHelper::CancleExitGame();
}

}  // namespace hushvale
