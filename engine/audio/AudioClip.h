#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

// Decoded sound: interleaved signed 16-bit samples at the clip's own rate. Owned by
// the AudioClipLibrary; everything else holds a Handle<AudioClip>, which reads null
// once the clip is unloaded.
class AudioClip final : public Object {
public:
    AudioClip(std::string name, std::vector<int16_t> samples, int frequency, int channels);

    // Any WAV that SDL reads (PCM, float, ADPCM...), kept at its rate and channel
    // count. Null for bytes that are no WAV; `error` then says why.
    static std::unique_ptr<AudioClip> FromWav(std::string name, std::span<const uint8_t> bytes,
                                              std::string& error);

    const std::string& name() const { return m_name; }
    const std::vector<int16_t>& samples() const { return m_samples; }
    int frequency() const { return m_frequency; }
    int channels() const { return m_channels; }
    size_t frameCount() const { return m_samples.size() / static_cast<size_t>(m_channels); }
    // Seconds.
    double length() const { return static_cast<double>(frameCount()) / m_frequency; }

private:
    std::string m_name;
    std::vector<int16_t> m_samples;
    int m_frequency;
    int m_channels;
};

}  // namespace engine
