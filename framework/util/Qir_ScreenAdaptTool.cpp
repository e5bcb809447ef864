/*
 * Scales design lengths by comparing the screen's aspect ratio with the design's. Both directions
 * share Stretch, each passing the ratio its own way up, so at most one of them lengthens on a
 * given screen.
 */
#include "framework/util/Qir_ScreenAdaptTool.h"

#include <cmath>

#include "engine/core/Screen.h"

namespace framework {
namespace {

// Both sides serve as divisors, so a zero side must be turned away before any ratio is taken.
bool HasArea(engine::Vector2 screen) {
    return screen.x > 0.0f && screen.y > 0.0f;
}

}  // namespace

engine::Vector2 Qir_ScreenAdaptTool::ScreenSize() {
    return {static_cast<float>(engine::Screen::width()), static_cast<float>(engine::Screen::height())};
}

float Qir_ScreenAdaptTool::Stretch(float screenRatio, float designRatio) {
    return screenRatio < designRatio ? designRatio / screenRatio : 1.0f;
}

float Qir_ScreenAdaptTool::LengthFromHeight(float length, engine::Vector2 screen) {
    if (!HasArea(screen)) return length;
    // On 1080 by 2400 the ratio is 0.45 against 0.5625, so 100 becomes 125.
    return length * Stretch(screen.x / screen.y, width_designed / height_designed);
}

float Qir_ScreenAdaptTool::LengthFromWidth(float length, engine::Vector2 screen) {
    if (!HasArea(screen)) return length;
    return length * Stretch(screen.y / screen.x, height_designed / width_designed);
}

int Qir_ScreenAdaptTool::LengthFromHeight(int length, engine::Vector2 screen) {
    return static_cast<int>(std::nearbyint(LengthFromHeight(static_cast<float>(length), screen)));
}

int Qir_ScreenAdaptTool::LengthFromWidth(int length, engine::Vector2 screen) {
    return static_cast<int>(std::nearbyint(LengthFromWidth(static_cast<float>(length), screen)));
}

}  // namespace framework
