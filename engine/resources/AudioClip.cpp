/*
 * Turns WAV bytes into an AudioClip through SDL, and works out frame count and length from the
 * stored format. Decode is reached through the AssetKind that Kind returns; it maps SDL's sample
 * format to SampleFormat and leaves through Fail, with a log line and null, when the data cannot
 * be read or represented.
 */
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

std::unique_ptr<Asset> Decode(AssetSource& source) {
    SDL_RWops* stream = SDL_RWFromConstMem(source.bytes.data(), static_cast<int>(source.bytes.size()));
    SDL_AudioSpec wavFormat{};
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    // The 1 makes SDL close the stream, on failure too, so it is not closed here.
    if (!stream || !SDL_LoadWAV_RW(stream, 1, &wavFormat, &buffer, &length)) {
        return Fail(source, std::string("not a WAV file that can be read (") + SDL_GetError() + ")");
    }
    // Copied first so that SDL's buffer is already freed when the format check below returns
    // early.
    std::vector<uint8_t> samples(buffer, buffer + length);
    SDL_FreeWAV(buffer);
    const std::optional<AudioClip::SampleFormat> sample = SampleFormatOf(wavFormat.format);
    if (!sample || wavFormat.channels == 0 || wavFormat.freq <= 0) return Fail(source, "unsupported sample format");
    const AudioClip::Format format{*sample, wavFormat.freq, wavFormat.channels};
    return std::make_unique<AudioClip>(source.path, format, std::move(samples));
}

}  // namespace

AudioClip::AudioClip(std::string_view path, Format format, std::vector<uint8_t> samples)
    : Asset(path), m_format(format), m_samples(std::move(samples)) {}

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
    // A frame holds one sample per channel: S16 stereo takes 2 * 2 = 4 bytes, so 176400 bytes are
    // 44100 frames. The division drops a trailing partial frame, and zero channels give 0 frames.
    const size_t frameBytes = static_cast<size_t>(BytesPerSample(m_format.sample)) * m_format.channels;
    return frameBytes == 0 ? 0 : m_samples.size() / frameBytes;
}

float AudioClip::lengthSeconds() const {
    return m_format.sampleRate > 0 ? static_cast<float>(frameCount()) / m_format.sampleRate : 0.0f;
}

}  // namespace engine
