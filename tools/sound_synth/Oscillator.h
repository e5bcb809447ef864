#pragma once

#include <cstdint>

#include "tools/sound_synth/NoiseGenerator.h"
#include "tools/sound_synth/SoundRecipe.h"

namespace sound_synth {

// One waveform, advanced one sample at a time. Frequency and duty may change every
// sample, which is how slides, vibrato and pulse-width sweeps are played.
class Oscillator final {
public:
    Oscillator(Waveform wave, std::uint32_t seed);

    // A frequency of 0 makes noise white; above 0 it holds each random value for one
    // cycle, which gives the pitched, grainy noise of old consoles.
    double Next(double frequency, double duty);

private:
    double Shape(double step, double duty);
    double NoiseValue(double step);

    Waveform m_wave;
    NoiseGenerator m_noise;
    double m_phase = 0.0;  // 0..1 through the current cycle
    double m_heldNoise;
};

}  // namespace sound_synth
