/*
 * Converts colours between RGB and hue, saturation and value, and blends in the latter. Hue runs
 * 0..1 over six sectors starting at red, numbered alike in both directions. The extra channel
 * takes no part in the conversions.
 */
#include "framework/util/QirHSVCol.h"

#include <algorithm>
#include <cmath>

namespace framework {
namespace {

constexpr float kHueSectors = 6.0f;

float Clamp01(float value) {
    return value > 0.0f ? std::min(value, 1.0f) : 0.0f;  // NaN becomes 0
}

float Lerp(float from, float to, float t) {
    return from + (to - from) * t;
}

}  // namespace

QirHSVCol::QirHSVCol(float h, float s, float v, float addition)
    : H(Clamp01(h)), S(Clamp01(s)), V(Clamp01(v)), colorAddition(Clamp01(addition)) {}

QirHSVCol::QirHSVCol(engine::Color rgb) {
    const engine::Color c = rgb.Clamped();
    const float max = std::max({c.r, c.g, c.b});
    const float min = std::min({c.r, c.g, c.b});
    const float range = max - min;
    V = max;
    S = max > 0.0f ? range / max : 0.0f;
    // A grey has no hue: H keeps its default 0, and the divisions by range are avoided.
    if (range <= 0.0f) return;
    float sector = 0.0f;
    if (max == c.r) {
        sector = (c.g - c.b) / range;
    } else if (max == c.g) {
        sector = (c.b - c.r) / range + 2.0f;
    } else {
        sector = (c.r - c.g) / range + 4.0f;
    }
    // Adding six lifts the negative sectors of reds that lean to blue: (1, 0, 0.5) gives -0.5,
    // then 5.5 and H 0.917.
    H = Clamp01(std::fmod(sector + kHueSectors, kHueSectors) / kHueSectors);
}

engine::Color QirHSVCol::ToColor() const {
    const float scaled = H * kHueSectors;
    // H of 1 scales to 6, which the modulo brings back to sector 0, red again.
    const int sector = static_cast<int>(std::floor(scaled)) % static_cast<int>(kHueSectors);
    const float f = scaled - std::floor(scaled);
    const float p = V * (1.0f - S);
    const float q = V * (1.0f - S * f);
    const float t = V * (1.0f - S * (1.0f - f));
    switch (sector) {
        case 0:
            return {V, t, p};
        case 1:
            return {q, V, p};
        case 2:
            return {p, V, t};
        case 3:
            return {p, q, V};
        case 4:
            return {t, p, V};
        default:
            return {V, p, q};
    }
}

QirHSVCol QirHSVCol::Lerp(const QirHSVCol& from, const QirHSVCol& to, float t) {
    // Hue is blended straight along 0..1, not around the circle: halfway from 0.9 to 0.1 is 0.5.
    const float k = Clamp01(t);
    return {framework::Lerp(from.H, to.H, k), framework::Lerp(from.S, to.S, k),
            framework::Lerp(from.V, to.V, k), framework::Lerp(from.colorAddition, to.colorAddition, k)};
}

}  // namespace framework
