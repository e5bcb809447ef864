#pragma once

#include <functional>

#include "framework/windows/Qir_AWindow.h"
#include "framework/windows/Qir_IWindowAnimate.h"

namespace engine {
class GameObject;
}

namespace hushvale {

// A popup that opens and closes with the framework's popup tweens on its body. They run on
// real time, so the popup animates over a paused match.
class AnimatedPopup : public framework::Qir_AWindow, public framework::Qir_IWindowAnimate {
public:
    void EnterAnimation(const framework::Qir_WindowParamPtr& showData,
                        std::function<void()> onComplete) override;
    void ExitAnimation(const framework::Qir_WindowParamPtr& hideData,
                       std::function<void()> onComplete) override;

protected:
    // The object the tweens move; without one the popup shows and hides at once.
    virtual engine::GameObject* AnimatedBody() const = 0;
};

}  // namespace hushvale
