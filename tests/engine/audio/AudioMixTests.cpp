/*
 * Runs a table of inputs through AudioMix::Compute and compares the volume and pan with figures
 * worked out by hand. The computation takes plain values, so no engine or device is set up.
 */
#include <gtest/gtest.h>

#include <optional>

#include "engine/audio/AudioMix.h"

namespace {

using engine::AudioMix;
using engine::AudioMixInput;
using engine::Vector3;

TEST(AudioMixTest, RolloffPanAndBlend) {
    struct Case {
        const char* what;
        AudioMixInput input;
        std::optional<Vector3> listener;
        AudioMix expected;
    };
    const Vector3 origin;
    // Rolloff is linear between the two distances: at 6, with limits 2 and 10, the gain is (10 -
    // 6) / (10 - 2) = 0.5. Half blend averages the 2D mix (1, 0) with the out-of-range 3D one (0,
    // -1), giving (0.5, -0.5).
    const Case cases[] = {
        {"2D ignores distance", {0.8f, 0.0f, {400, 0, 0}, 1, 500}, origin, {0.8f, 0.0f}},
        {"no listener: heard as 2D", {0.8f, 1.0f, {400, 0, 0}, 1, 500}, std::nullopt, {0.8f, 0.0f}},
        {"inside min distance", {1.0f, 1.0f, {0, 0.5f, 0}, 1, 500}, origin, {1.0f, 0.0f}},
        {"halfway to max", {1.0f, 1.0f, {6, 0, 0}, 2, 10}, origin, {0.5f, 1.0f}},
        {"beyond max is silent", {1.0f, 1.0f, {-20, 0, 0}, 2, 10}, origin, {0.0f, -1.0f}},
        {"pan is the sine of the angle", {1.0f, 1.0f, {-0.6f, 0.8f, 0}, 1, 500}, origin, {1.0f, -0.6f}},
        {"half blend goes half way", {1.0f, 0.5f, {-20, 0, 0}, 2, 10}, origin, {0.5f, -0.5f}},
        {"listener elsewhere", {1.0f, 1.0f, {10, 5, 0}, 2, 10}, Vector3{4, 5, 0}, {0.5f, 1.0f}},
        {"volume is clamped", {3.0f, 0.0f, {}, 1, 500}, origin, {1.0f, 0.0f}},
    };
    for (const Case& c : cases) {
        const AudioMix mix = AudioMix::Compute(c.input, c.listener);
        EXPECT_NEAR(mix.volume, c.expected.volume, 1e-5f) << c.what;
        EXPECT_NEAR(mix.pan, c.expected.pan, 1e-5f) << c.what;
    }
}

}  // namespace
