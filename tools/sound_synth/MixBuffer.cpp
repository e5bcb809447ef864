/*
 * Sums samples into one buffer and scales the finished sum once.
 */
#include "tools/sound_synth/MixBuffer.h"

#include <algorithm>
#include <cmath>

namespace sound_synth {

// An empty buffer never wraps, since the modulo in Add would divide by zero.
MixBuffer::MixBuffer(std::size_t length, bool wrap) : m_mix(length, 0.0), m_wrap(wrap && length > 0) {}

bool MixBuffer::Add(std::size_t index, double value) {
    if (index >= m_mix.size()) {
        if (!m_wrap) {
            return false;
        }
        // With 100 samples, index 250 lands at 50.
        index %= m_mix.size();
    }
    m_mix[index] += value;
    return true;
}

std::vector<float> MixBuffer::ScaledToPeak(double peak) const {
    double loudest = 0.0;
    for (const double sample : m_mix) {
        loudest = std::max(loudest, std::abs(sample));
    }
    // Quiet mixes are raised too: at peak 0.9, a loudest sample of 0.45 doubles everything.
    const double scale = loudest > 0.0 ? peak / loudest : 0.0;
    std::vector<float> samples(m_mix.size());
    std::transform(m_mix.begin(), m_mix.end(), samples.begin(),
                   [scale](double sample) { return static_cast<float>(sample * scale); });
    return samples;
}

}  // namespace sound_synth
