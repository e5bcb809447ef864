#include "tools/sound_synth/OnePoleFilter.h"

#include <cmath>
#include <numbers>

#include "tools/sound_synth/AudioFormat.h"

namespace sound_synth {

double OnePoleFilter::LowPass(double input, double cutoffHz) {
    SetCutoff(cutoffHz);
    m_state += m_coefficient * (input - m_state);
    return m_state;
}

double OnePoleFilter::HighPass(double input, double cutoffHz) {
    return input - LowPass(input, cutoffHz);
}

void OnePoleFilter::SetCutoff(double cutoffHz) {
    // The exponential is the slow part; a fixed cutoff computes it once.
    if (cutoffHz == m_cutoffHz) {
        return;
    }
    m_cutoffHz = cutoffHz;
    m_coefficient = 1.0 - std::exp(-2.0 * std::numbers::pi * cutoffHz / kSampleRate);
}

}  // namespace sound_synth
