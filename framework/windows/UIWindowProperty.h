#pragma once

#include "framework/windows/UIWindowBgMaskMode.h"
#include "framework/windows/UIWindowType.h"

namespace framework {

// How the manager places a window; each window fills its own in OnInitProperty.
struct UIWindowProperty {
    static constexpr float kDefaultBgMaskAlpha = 0.6f;

    UIWindowType windowType = UIWindowType::Normal;
    UIWindowBgMaskMode bgMaskMode = UIWindowBgMaskMode::None;
    float bgMaskAlpha = kDefaultBgMaskAlpha;
    // DestroyAllWindow leaves the window alone.
    bool dontDestroy = false;
    // The window may be the top window, which receives the back key.
    bool allowBecomeTopWindow = true;
    // The arrows, the d-pad and the stick move a focus between the window's buttons (see
    // WindowFocus); false for a screen where they steer the player instead.
    bool navigatesByKeys = true;
};

}  // namespace framework
