/*
 * Offers the feedback e-mail and closes itself whichever button is pressed. Close and later differ
 * only in their sound, while OK opens the mail first. The window plays its own open and close
 * tweens on bg and the mask.
 */
#include "game/popups/Panel_CommentTip.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "framework/audio/QirMusicDefine.h"
#include "framework/tween/Qir_TweenTool.h"
#include "game/popups/OrvelHelper.h"
#include "game/popups/PopupButton.h"

namespace hushvale {

void Panel_CommentTip::Register(engine::ComponentRegistry& registry) {
    registry.Register<Panel_CommentTip>("Panel_CommentTip")
        .Field("bg", &Panel_CommentTip::bg)
        .Field("closeBtn", &Panel_CommentTip::closeBtn)
        .Field("laterBtn", &Panel_CommentTip::laterBtn)
        .Field("okBtn", &Panel_CommentTip::okBtn);
}

void Panel_CommentTip::OnInitProperty(framework::UIWindowProperty& property) {
    property.windowType = framework::UIWindowType::Popup2;
    property.bgMaskMode = framework::UIWindowBgMaskMode::Black;
}

void Panel_CommentTip::OnInit() {
    using framework::QirMusicDefine;
    PopupButton::Bind(*this, closeBtn.Get(), QirMusicDefine::CloseWindow, [this] { Hide(); });
    PopupButton::Bind(*this, laterBtn.Get(), QirMusicDefine::CancelButton, [this] { Hide(); });
    PopupButton::Bind(*this, okBtn.Get(), QirMusicDefine::OkButton, [this] { OnOkBtnClick(); });
}

// Hides whether or not a mail program opened, since OpenEmail reports nothing back.
void Panel_CommentTip::OnOkBtnClick() {
    OrvelHelper::OpenEmail();
    Hide();
}

// The dark mask fades with the body.
void Panel_CommentTip::EnterAnimation(const framework::Qir_WindowParamPtr&, std::function<void()> onComplete) {
    // The completion callback has to run on both paths, or whoever waits for the animation would
    // wait forever. Without a body it runs at once, after a check, because calling an empty
    // std::function throws.
    if (engine::GameObject* body = bg.Get())
        framework::Qir_TweenTool::PopupOpen2(body->transform(), bgMask(), std::move(onComplete));
    else if (onComplete)
        onComplete();
}

// Follows the same rule as EnterAnimation: a missing body ends the animation immediately instead
// of dropping the callback.
void Panel_CommentTip::ExitAnimation(const framework::Qir_WindowParamPtr&, std::function<void()> onComplete) {
    if (engine::GameObject* body = bg.Get())
        framework::Qir_TweenTool::PopupClose2(body->transform(), bgMask(), std::move(onComplete));
    else if (onComplete)
        onComplete();
}

}  // namespace hushvale
