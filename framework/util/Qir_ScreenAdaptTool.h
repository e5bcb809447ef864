#pragma once

#include "engine/core/Vector2.h"

namespace framework {

// Lengths laid out for the portrait design resolution, fitted to the real screen. A
// screen with no area leaves lengths as they are.
class Qir_ScreenAdaptTool final {
public:
    Qir_ScreenAdaptTool() = delete;

    static constexpr float width_designed = 1080.0f;
    static constexpr float height_designed = 1920.0f;

    // The platform's screen, in pixels.
    static engine::Vector2 ScreenSize();

    // Lengthens a length on a screen taller than the design (width-to-height ratio below it).
    static float LengthFromHeight(float length, engine::Vector2 screen = ScreenSize());
    // Lengthens a length on a screen wider than the design (height-to-width ratio below it).
    static float LengthFromWidth(float length, engine::Vector2 screen = ScreenSize());
    // The same, to the nearest whole number (halves to even).
    static int LengthFromHeight(int length, engine::Vector2 screen = ScreenSize());
    static int LengthFromWidth(int length, engine::Vector2 screen = ScreenSize());

private:
    // `designRatio / screenRatio` when the screen's ratio is below the design's, else 1.
    static float Stretch(float screenRatio, float designRatio);
};

}  // namespace framework
