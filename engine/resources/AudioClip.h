#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/resources/Asset.h"
#include "engine/resources/AssetKind.h"

namespace engine {

// Interleaved PCM frames from a WAV file, named by the file's stem ("Sounds/hit"
// is the clip "hit"). Samples are in the machine's byte order. A long clip (music)
// keeps only where its samples lie in the file, and a back end streams it from there.
class AudioClip final : public Asset {
public:
    enum class SampleFormat { U8, S8, S16, S32, F32 };

    struct Format {
        SampleFormat sample = SampleFormat::S16;
        int sampleRate = 0;  // frames per second
        int channels = 0;
    };

    // The samples' place in a WAV file, in the file's (little-endian) byte order.
    struct StreamedFrom {
        std::filesystem::path file;
        size_t dataOffset = 0;
        size_t dataBytes = 0;
    };

    // A decoded clip whose samples exceed this is streamed when it came from a file.
    static constexpr size_t kStreamedBytes = size_t{1} << 20;

    AudioClip(std::string_view path, Format format, std::vector<uint8_t> samples);
    AudioClip(std::string_view path, Format format, StreamedFrom streamedFrom);

    const Format& format() const { return m_format; }
    int sampleRate() const { return m_format.sampleRate; }
    int channels() const { return m_format.channels; }
    size_t frameCount() const;
    float lengthSeconds() const;
    // Empty for a streamed clip.
    const std::vector<uint8_t>& samples() const { return m_samples; }
    const std::optional<StreamedFrom>& streamedFrom() const { return m_streamedFrom; }

    static int BytesPerSample(SampleFormat format);
    static const AssetKind& Kind();

private:
    Format m_format;
    std::vector<uint8_t> m_samples;
    std::optional<StreamedFrom> m_streamedFrom;
};

}  // namespace engine
