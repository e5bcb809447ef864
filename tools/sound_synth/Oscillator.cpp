#include "tools/sound_synth/Oscillator.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "tools/sound_synth/AudioFormat.h"

namespace sound_synth {

namespace {

// Keeps a cycle at least two samples long; anything faster only folds back as noise.
constexpr double kMaxStep = 0.499;

// Polynomial band-limited step: smooths the jumps of square and saw waves over one sample
// each side, which removes most of their harsh aliasing at high pitches.
double PolyBlep(double phase, double step) {
    if (phase < step) {
        const double t = phase / step;
        return t + t - t * t - 1.0;
    }
    if (phase > 1.0 - step) {
        const double t = (phase - 1.0) / step;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

double Triangle(double phase) {
    // Starts at 0 and rises, like the sine, so a note without attack does not click.
    if (phase < 0.25) {
        return 4.0 * phase;
    }
    if (phase < 0.75) {
        return 2.0 - 4.0 * phase;
    }
    return 4.0 * phase - 4.0;
}

}  // namespace

Oscillator::Oscillator(Waveform wave, std::uint32_t seed)
    : m_wave(wave), m_noise(seed), m_heldNoise(m_noise.Next()) {}

double Oscillator::Next(double frequency, double duty) {
    const double step = std::clamp(frequency / kSampleRate, 0.0, kMaxStep);
    const double value = Shape(step, duty);
    m_phase += step;
    if (m_phase >= 1.0) {
        m_phase -= 1.0;
        m_heldNoise = m_noise.Next();
    }
    return value;
}

double Oscillator::Shape(double step, double duty) {
    switch (m_wave) {
        case Waveform::Sine:
            return std::sin(2.0 * std::numbers::pi * m_phase);
        case Waveform::Square: {
            const double naive = m_phase < duty ? 1.0 : -1.0;
            if (step <= 0.0) {
                return naive;
            }
            const double fallPhase = std::fmod(m_phase + 1.0 - duty, 1.0);
            return naive + PolyBlep(m_phase, step) - PolyBlep(fallPhase, step);
        }
        case Waveform::Saw: {
            const double naive = 2.0 * m_phase - 1.0;
            return step <= 0.0 ? naive : naive - PolyBlep(m_phase, step);
        }
        case Waveform::Triangle:
            return Triangle(m_phase);
        case Waveform::Noise:
            return NoiseValue(step);
    }
    return 0.0;
}

double Oscillator::NoiseValue(double step) {
    return step > 0.0 ? m_heldNoise : m_noise.Next();
}

}  // namespace sound_synth
