#pragma once

#include <functional>

#include "framework/windows/Qir_WindowParam.h"

namespace framework {

// A window with enter and exit animations. Each must call onComplete exactly once
// when its animation ends; the window ignores a second call, and a call that comes
// after the window was hidden or shown again by other means.
class Qir_IWindowAnimate {
public:
    virtual ~Qir_IWindowAnimate() = default;

    virtual void EnterAnimation(const Qir_WindowParamPtr& showData, std::function<void()> onComplete) = 0;
    virtual void ExitAnimation(const Qir_WindowParamPtr& hideData, std::function<void()> onComplete) = 0;
};

}  // namespace framework
