/*
 * A float RGBA value that starts as opaque white, the neutral element of its channel-wise product.
 * Neither the constructor, the product nor Lerp limits its result, so values may leave 0..1 until
 * Clamped is called.
 */
#pragma once

#include <algorithm>

namespace engine {

// Linear colour channels in 0..1.
struct Color {
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;

    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}

    static constexpr Color White() { return {1.0f, 1.0f, 1.0f, 1.0f}; }
    static constexpr Color Black() { return {0.0f, 0.0f, 0.0f, 1.0f}; }
    static constexpr Color Clear() { return {0.0f, 0.0f, 0.0f, 0.0f}; }

    constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr bool operator==(const Color&) const = default;

    Color Clamped() const {
        auto clamp01 = [](float v) { return std::clamp(v, 0.0f, 1.0f); };
        return {clamp01(r), clamp01(g), clamp01(b), clamp01(a)};
    }
    // t is not limited: from 0.2 to 0.6, t = 0.5 gives 0.4 and t = 1.5 runs past the end to 0.8.
    static constexpr Color Lerp(const Color& from, const Color& to, float t) {
        return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
                from.a + (to.a - from.a) * t};
    }
};

}  // namespace engine
