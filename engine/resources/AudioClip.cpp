#include "engine/resources/AudioClip.h"

#include <SDL.h>

#include <memory>
#include <optional>
#include <string>

#include "engine/core/Log.h"

namespace engine {
namespace {

// The SYS constants match the machine's own byte order, so samples in the opposite order give
// nullopt and are refused, not stored swapped.
std::optional<AudioClip::SampleFormat> SampleFormatOf(SDL_AudioFormat format) {
    switch (format) {
        case AUDIO_U8:
            return AudioClip::SampleFormat::U8;
        case AUDIO_S8:
            return AudioClip::SampleFormat::S8;
        case AUDIO_S16SYS:
            return AudioClip::SampleFormat::S16;
        case AUDIO_S32SYS:
            return AudioClip::SampleFormat::S32;
        case AUDIO_F32SYS:
            return AudioClip::SampleFormat::F32;
        default:
            return std::nullopt;
    }
}

std::unique_ptr<Asset> Fail(const AssetSource& source, const std::string& why) {
    Log::Error(std::string(source.path) + ": " + why);
    return nullptr;
}

uint32_t LittleEndian32(std::string_view bytes, size_t at) {
    uint32_t value = 0;
    for (size_t i = 0; i < 4; ++i) value |= uint32_t{static_cast<uint8_t>(bytes[at + i])} << (8 * i);
    return value;
}

// Where the "data" chunk's samples start in a RIFF WAV file, walking its chunks.
std::optional<size_t> DataOffset(std::string_view bytes) {
    constexpr size_t kRiffHeader = 12;
    constexpr size_t kChunkHeader = 8;
    size_t at = kRiffHeader;
    while (at + kChunkHeader <= bytes.size()) {
        const size_t size = LittleEndian32(bytes, at + 4);
        if (bytes.substr(at, 4) == "data")
            return at + kChunkHeader;
        at += kChunkHeader + size + (size & 1);  // chunks are padded to an even size
    }
    return std::nullopt;
}

// Little-endian files are streamed as they lie; others are rare enough to keep decoded.
bool CanStream(const AssetSource& source, size_t sampleBytes) {
    return sampleBytes > AudioClip::kStreamedBytes && !source.file.empty() &&
           SDL_BYTEORDER == SDL_LIL_ENDIAN;
}

std::unique_ptr<Asset> Decode(AssetSource& source) {
    SDL_RWops* stream = SDL_RWFromConstMem(source.bytes.data(), static_cast<int>(source.bytes.size()));
    SDL_AudioSpec wavFormat{};
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    if (!stream || !SDL_LoadWAV_RW(stream, 1, &wavFormat, &buffer, &length)) {
        return Fail(source, std::string("not a WAV file that can be read (") + SDL_GetError() + ")");
    }
    std::unique_ptr<Uint8, decltype(&SDL_FreeWAV)> decoded(buffer, &SDL_FreeWAV);
    const std::optional<AudioClip::SampleFormat> sample = SampleFormatOf(wavFormat.format);
    if (!sample || wavFormat.channels == 0 || wavFormat.freq <= 0) return Fail(source, "unsupported sample format");
    const AudioClip::Format format{*sample, wavFormat.freq, wavFormat.channels};
    if (CanStream(source, length)) {
        // Only plain PCM, whose file bytes are the samples SDL decoded.
        const std::optional<size_t> offset = DataOffset(source.bytes);
        if (offset && *offset + length <= source.bytes.size() && LittleEndian32(source.bytes, *offset - 4) == length) {
            return std::make_unique<AudioClip>(source.path, format,
                                               AudioClip::StreamedFrom{source.file, *offset, length});
        }
    }
    return std::make_unique<AudioClip>(source.path, format, std::vector<uint8_t>(buffer, buffer + length));
}

}  // namespace

AudioClip::AudioClip(std::string_view path, Format format, std::vector<uint8_t> samples)
    : Asset(path), m_format(format), m_samples(std::move(samples)) {}

AudioClip::AudioClip(std::string_view path, Format format, StreamedFrom streamedFrom)
    : Asset(path), m_format(format), m_streamedFrom(std::move(streamedFrom)) {}

const AssetKind& AudioClip::Kind() {
    static const AssetKind kind{"audio clip", {".wav"}, &Decode};
    return kind;
}

int AudioClip::BytesPerSample(SampleFormat format) {
    switch (format) {
        case SampleFormat::U8:
        case SampleFormat::S8:
            return 1;
        case SampleFormat::S16:
            return 2;
        case SampleFormat::S32:
        case SampleFormat::F32:
            return 4;
    }
    // Reached only by a value outside the enumeration.
    return 1;
}

size_t AudioClip::frameCount() const {
    const size_t frameBytes = static_cast<size_t>(BytesPerSample(m_format.sample)) * m_format.channels;
    const size_t bytes = m_streamedFrom ? m_streamedFrom->dataBytes : m_samples.size();
    return frameBytes == 0 ? 0 : bytes / frameBytes;
}

float AudioClip::lengthSeconds() const {
    return m_format.sampleRate > 0 ? static_cast<float>(frameCount()) / m_format.sampleRate : 0.0f;
}

}  // namespace engine
