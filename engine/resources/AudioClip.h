#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/resources/Asset.h"
#include "engine/resources/AssetKind.h"

namespace engine {

// Interleaved PCM frames from a WAV file, named by the file's stem ("Sounds/hit"
// is the clip "hit"). Samples are in the machine's byte order.
class AudioClip final : public Asset {
public:
    enum class SampleFormat { U8, S8, S16, S32, F32 };

    struct Format {
        SampleFormat sample = SampleFormat::S16;
        int sampleRate = 0;  // frames per second
        int channels = 0;
    };

    AudioClip(std::string_view path, Format format, std::vector<uint8_t> samples);

    const Format& format() const { return m_format; }
    int sampleRate() const { return m_format.sampleRate; }
    int channels() const { return m_format.channels; }
    size_t frameCount() const;
    float lengthSeconds() const;
    const std::vector<uint8_t>& samples() const { return m_samples; }

    static int BytesPerSample(SampleFormat format);
    static const AssetKind& Kind();

private:
    Format m_format;
    std::vector<uint8_t> m_samples;
};

}  // namespace engine
