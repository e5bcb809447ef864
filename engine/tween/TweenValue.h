#pragma once

#include <array>
#include <concepts>

#include "engine/core/Color.h"
#include "engine/core/Vector3.h"

namespace engine {

// The kinds of value a tween can animate.
template <class T>
concept TweenableValue = std::same_as<T, float> || std::same_as<T, Vector3> || std::same_as<T, Color>;

// Any tweenable value as up to four float channels: a float uses the first, a Vector3
// the first three, a Color all four (r, g, b, a). Tweens interpolate channels alike.
struct TweenValue {
    static constexpr int kChannels = 4;
    std::array<float, kChannels> channels{};

    TweenValue operator+(const TweenValue& other) const { return Combine(other, 1.0f); }
    TweenValue operator-(const TweenValue& other) const { return Combine(other, -1.0f); }
    TweenValue operator*(float factor) const {
        TweenValue result;
        for (int i = 0; i < kChannels; ++i) result.channels[i] = channels[i] * factor;
        return result;
    }
    // Exact at both ends (t = 0 gives `from`, t = 1 gives `to`), unlike from + (to - from) * t.
    static TweenValue Lerp(const TweenValue& from, const TweenValue& to, float t) {
        TweenValue result;
        for (int i = 0; i < kChannels; ++i)
            result.channels[i] = from.channels[i] * (1.0f - t) + to.channels[i] * t;
        return result;
    }

private:
    TweenValue Combine(const TweenValue& other, float sign) const {
        TweenValue result;
        for (int i = 0; i < kChannels; ++i) result.channels[i] = channels[i] + sign * other.channels[i];
        return result;
    }
};

inline TweenValue ToTweenValue(float value) {
    return {{value, 0.0f, 0.0f, 0.0f}};
}
inline TweenValue ToTweenValue(Vector3 value) {
    return {{value.x, value.y, value.z, 0.0f}};
}
inline TweenValue ToTweenValue(Color value) {
    return {{value.r, value.g, value.b, value.a}};
}

template <TweenableValue T>
T FromTweenValue(const TweenValue& value) {
    const auto& c = value.channels;
    if constexpr (std::same_as<T, float>) {
        return c[0];
    } else if constexpr (std::same_as<T, Vector3>) {
        return {c[0], c[1], c[2]};
    } else {
        return {c[0], c[1], c[2], c[3]};
    }
}

}  // namespace engine
