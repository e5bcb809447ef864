/*
 * Measures how strongly the filter passes sine waves at several distances from a 400 Hz cutoff. A
 * helper feeds one second of sine through a fresh filter and compares the energy that comes out
 * with the energy that went in. The table then holds the result within bounds for the low-pass and
 * the high-pass side.
 */
#include "tools/sound_synth/OnePoleFilter.h"

#include <cmath>
#include <numbers>

#include <gtest/gtest.h>

#include "tools/sound_synth/AudioFormat.h"

namespace sound_synth {
namespace {

enum class Kind { LowPass, HighPass };

// Level of a filtered sine relative to the sine itself, measured after the filter settles.
double Gain(Kind kind, double cutoff, double frequency) {
    // The filter carries state from sample to sample, so each measurement starts with its own.
    OnePoleFilter filter;
    double inputEnergy = 0.0;
    double outputEnergy = 0.0;
    for (int i = 0; i < kSampleRate; ++i) {
        const double input = std::sin(2.0 * std::numbers::pi * frequency * i / kSampleRate);
        const double output =
            kind == Kind::LowPass ? filter.LowPass(input, cutoff) : filter.HighPass(input, cutoff);
        // The first tenth of a second is filtered but not counted, which keeps the start-up
        // transient out of the ratio.
        if (i > kSampleRate / 10) {
            inputEnergy += input * input;
            outputEnergy += output * output;
        }
    }
    return std::sqrt(outputEnergy / inputEnergy);
}

TEST(OnePoleFilter, PassesOneSideOfTheCutoffAndDampsTheOther) {
    // A first-order low-pass has a gain of about 0.707 at its cutoff, hence 0.6 to 0.8. At 8000
    // Hz, twenty times the cutoff, about 1/20 = 0.05 is left, within the bound of 0.1. The
    // high-pass mirrors this at 20 Hz.
    const struct {
        Kind kind;
        const char* name;
        double frequency;
        double minGain;
        double maxGain;
    } cases[] = {
        {Kind::LowPass, "low-pass, far below", 20.0, 0.95, 1.0},
        {Kind::LowPass, "low-pass, far above", 8000.0, 0.0, 0.1},
        {Kind::LowPass, "low-pass, at the cutoff", 400.0, 0.6, 0.8},
        {Kind::HighPass, "high-pass, far below", 20.0, 0.0, 0.1},
        {Kind::HighPass, "high-pass, far above", 8000.0, 0.9, 1.05},
    };
    for (const auto& c : cases) {
        const double gain = Gain(c.kind, 400.0, c.frequency);
        EXPECT_GE(gain, c.minGain) << c.name;
        EXPECT_LE(gain, c.maxGain) << c.name;
    }
}

}  // namespace
}  // namespace sound_synth
