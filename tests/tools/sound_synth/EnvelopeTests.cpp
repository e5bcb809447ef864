/*
 * Checks the level curve of a note over time at points that can be worked out by hand. Each test
 * builds a recipe from attack, decay, sustain and release, pairs it with the time at which the
 * note is let go, and samples the level. The cases cover the full shape, a missing attack, a
 * release that cuts the attack short, and a bent release.
 */
#include "tools/sound_synth/Envelope.h"

#include <gtest/gtest.h>

namespace sound_synth {
namespace {

// The curve defaults to 1, which keeps the segments straight, so midpoints in the tests are plain
// averages.
EnvelopeRecipe Adsr(double attack, double decay, double sustain, double release, double curve = 1.0) {
    EnvelopeRecipe recipe;
    recipe.attack = attack;
    recipe.decay = decay;
    recipe.sustain = sustain;
    recipe.release = release;
    recipe.curve = curve;
    return recipe;
}

struct LevelCase {
    const char* what;
    double seconds;
    double level;
};

// For example, halfway through the decay the level is 1 - 0.5 * (1 - 0.5) = 0.75.
TEST(Envelope, PassesThroughItsCornerPoints) {
    // Attack 0.1, decay 0.2 down to 0.5, held until 1.0, released over 0.4.
    const Envelope envelope(Adsr(0.1, 0.2, 0.5, 0.4), 1.0);
    const LevelCase cases[] = {
        {"before the note", -0.01, 0.0},
        {"note start", 0.0, 0.0},
        {"half the attack", 0.05, 0.5},
        {"attack end", 0.1, 1.0},
        {"half the decay", 0.2, 0.75},
        {"decay end", 0.3, 0.5},
        {"held", 0.8, 0.5},
        {"release start", 1.0, 0.5},
        {"half the release", 1.2, 0.25},
        {"release end", 1.4, 0.0},
        {"after the release", 2.0, 0.0},
    };
    for (const LevelCase& c : cases) {
        EXPECT_NEAR(envelope.LevelAt(c.seconds), c.level, 1e-9) << c.what;
    }
    EXPECT_DOUBLE_EQ(envelope.EndSeconds(), 1.4);
}

// With a zero attack and decay there is no ramp to divide by, and the very first sample must
// already be at 1.
TEST(Envelope, WithoutAttackStartsAtFullLevel) {
    const Envelope envelope(Adsr(0.0, 0.0, 1.0, 0.1), 0.5);
    EXPECT_DOUBLE_EQ(envelope.LevelAt(0.0), 1.0);
}

// The note ends at 0.05, halfway up the 0.1 attack, so the release starts from 0.5 and not from
// the sustain level 1. It then takes its full 0.2 seconds: 0.25 at 0.15, and 0 at 0.25.
TEST(Envelope, ReleasedDuringTheAttackFallsFromTheLevelReached) {
    const Envelope envelope(Adsr(0.1, 0.0, 1.0, 0.2), 0.05);
    EXPECT_NEAR(envelope.LevelAt(0.05), 0.5, 1e-9);
    EXPECT_NEAR(envelope.LevelAt(0.15), 0.25, 1e-9);
    EXPECT_DOUBLE_EQ(envelope.LevelAt(0.25), 0.0);
}

TEST(Envelope, CurveMakesTheReleaseFallFasterFirst) {
    const Envelope envelope(Adsr(0.0, 0.0, 1.0, 1.0, 3.0), 0.0);
    // Halfway through the release (1 - 0.5)^3 = 0.125 remains, where a straight fall would leave
    // 0.5.
    EXPECT_NEAR(envelope.LevelAt(0.5), 0.125, 1e-9);
    EXPECT_NEAR(envelope.LevelAt(0.999), 1e-9, 1e-9);
}

}  // namespace
}  // namespace sound_synth
