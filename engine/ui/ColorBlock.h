#pragma once

#include "engine/core/Color.h"

namespace engine {

// The tints a button's target graphic takes in each state, and how long the
// change takes (seconds of real time, so it runs while the game is paused).
struct ColorBlock {
    static constexpr float kGreyFromHover = 0.96f;
    static constexpr float kGreyFromPress = 0.78f;
    static constexpr float kDisabledAlpha = 0.5f;
    static constexpr float kDefaultFadeSeconds = 0.1f;

    Color normal = Color::White();
    Color highlighted{kGreyFromHover, kGreyFromHover, kGreyFromHover, 1.0f};
    Color pressed{kGreyFromPress, kGreyFromPress, kGreyFromPress, 1.0f};
    Color disabled{kGreyFromPress, kGreyFromPress, kGreyFromPress, kDisabledAlpha};
    float fadeDuration = kDefaultFadeSeconds;
};

}  // namespace engine
