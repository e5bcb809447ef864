/*
 * Checks the waveforms by their sample streams alone: pitch, amplitude and the behaviour of noise.
 * Each call to Next yields one sample and moves the oscillator on, so the tests draw a stretch of
 * samples and count crossings, compare peaks or collect distinct values. Noise is tested in two
 * modes, chosen by the frequency passed in: held values when it is positive, a new value per
 * sample when it is 0.
 */
#include "tools/sound_synth/Oscillator.h"

#include <cmath>
#include <set>

#include <gtest/gtest.h>

#include "tools/sound_synth/AudioFormat.h"

namespace sound_synth {
namespace {

// Counts steps from below zero to zero or above, which happen once per cycle in a simple wave. It
// advances the caller's oscillator by the given number of samples, which must be at least 1 as the
// first is always taken.
int CountRisingZeroCrossings(Oscillator& oscillator, double frequency, double duty, int samples) {
    int crossings = 0;
    double previous = oscillator.Next(frequency, duty);
    for (int i = 1; i < samples; ++i) {
        const double value = oscillator.Next(frequency, duty);
        if (previous < 0.0 && value >= 0.0) {
            ++crossings;
        }
        previous = value;
    }
    return crossings;
}

TEST(Oscillator, EveryPitchedWaveCyclesAtItsFrequency) {
    const struct {
        Waveform wave;
        const char* name;
        double duty;
    } cases[] = {
        {Waveform::Sine, "sine", 0.5},
        {Waveform::Square, "square", 0.5},
        {Waveform::Square, "narrow square", 0.125},
        {Waveform::Saw, "saw", 0.5},
        {Waveform::Triangle, "triangle", 0.5},
    };
    for (const auto& c : cases) {
        Oscillator oscillator(c.wave, 1);
        // One second at 441 Hz holds 441 cycles. The tolerance of 1 allows for a rise at the very
        // start or end, where one of the two samples compared lies outside the run.
        EXPECT_NEAR(CountRisingZeroCrossings(oscillator, 441.0, c.duty, kSampleRate), 441, 1) << c.name;
    }
}

TEST(Oscillator, StaysWithinFullScale) {
    for (const Waveform wave :
         {Waveform::Sine, Waveform::Square, Waveform::Saw, Waveform::Triangle, Waveform::Noise}) {
        // The second argument is the same for each wave, and a new oscillator keeps one wave's
        // state from reaching the next.
        Oscillator oscillator(wave, 7);
        for (int i = 0; i < kSampleRate / 10; ++i) {
            // A high pitch is where band-limiting overshoots, if it does.
            const double value = oscillator.Next(5000.0, 0.3);
            // The margin above 1 leaves room for rounding, not for an audible overshoot.
            ASSERT_LE(std::abs(value), 1.0001) << static_cast<int>(wave);
        }
    }
}

TEST(Oscillator, PitchedNoiseHoldsEachValueForOneCycle) {
    Oscillator oscillator(Waveform::Noise, 3);
    std::set<double> values;
    for (int i = 0; i < kSampleRate; ++i) {
        values.insert(oscillator.Next(100.0, 0.5));
    }
    // 100 Hz over one second gives 100 cycles, so about 100 distinct values; the margin covers a
    // cycle cut at either end.
    EXPECT_NEAR(static_cast<double>(values.size()), 100.0, 2.0);
}

TEST(Oscillator, WhiteNoiseChangesEverySampleAndCentresOnZero) {
    Oscillator oscillator(Waveform::Noise, 3);
    double sum = 0.0;
    std::set<double> values;
    for (int i = 0; i < kSampleRate; ++i) {
        const double value = oscillator.Next(0.0, 0.5);
        sum += value;
        values.insert(value);
    }
    // The set drops repeats, so its size equals the sample count only if no value occurs twice in
    // the whole second.
    EXPECT_EQ(values.size(), static_cast<std::size_t>(kSampleRate));
    EXPECT_NEAR(sum / kSampleRate, 0.0, 0.02);
}

}  // namespace
}  // namespace sound_synth
