/*
 * Hands the completion callback to the open or close tween of the body that the derived popup
 * supplies. Without a body it calls the callback directly, if there is one, so whoever waits for
 * the animation to end is still told.
 */
#include "game/popups/AnimatedPopup.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "framework/tween/Qir_TweenTool.h"

namespace hushvale {

void AnimatedPopup::EnterAnimation(const framework::Qir_WindowParamPtr& /*showData*/,
                                   std::function<void()> onComplete) {
    if (engine::GameObject* body = AnimatedBody())
        framework::Qir_TweenTool::PopupOpen(body->transform(), std::move(onComplete));
    else if (onComplete)
        onComplete();
}

void AnimatedPopup::ExitAnimation(const framework::Qir_WindowParamPtr& /*hideData*/,
                                  std::function<void()> onComplete) {
    if (engine::GameObject* body = AnimatedBody())
        framework::Qir_TweenTool::PopupClose(body->transform(), std::move(onComplete));
    else if (onComplete)
        onComplete();
}

}  // namespace hushvale
