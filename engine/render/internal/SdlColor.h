/*
 * Converts a colour to bytes by clamping, scaling and rounding to nearest: 0.5 becomes 127.5,
 * which lround takes to 128.
 */
#pragma once

#include <SDL_pixels.h>

#include <cmath>

#include "engine/core/Color.h"

namespace engine {

inline SDL_Color ToSdlColor(Color color) {
    constexpr float kChannelMax = 255.0f;
    const Color c = color.Clamped();
    auto channel = [](float v) { return static_cast<Uint8>(std::lround(v * kChannelMax)); };
    return {channel(c.r), channel(c.g), channel(c.b), channel(c.a)};
}

}  // namespace engine
