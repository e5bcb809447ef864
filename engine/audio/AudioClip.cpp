/*
 * Turns WAV bytes in memory into a clip of interleaved 16-bit samples. FromWav lets SDL parse the
 * stream, rejects a spec without channels or a rate, then has ToSigned16 convert the sample format
 * alone. Each failure returns null with the reason in the caller's error string.
 */
#include "engine/audio/AudioClip.h"

#include <SDL.h>

#include <cstring>

namespace engine {
namespace {

// Frees what SDL_LoadWAV_RW allocated, whatever path the decode takes.
struct WavBuffer {
    Uint8* data = nullptr;
    Uint32 length = 0;
    // SDL_FreeWAV ignores null, so a load that failed before allocating needs no check.
    ~WavBuffer() { SDL_FreeWAV(data); }
};

bool ToSigned16(const SDL_AudioSpec& spec, const WavBuffer& wav, std::vector<int16_t>& samples,
                std::string& error) {
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, spec.format, spec.channels, spec.freq, AUDIO_S16SYS, spec.channels,
                          spec.freq) < 0) {
        error = SDL_GetError();
        return false;
    }
    // SDL converts in place, so the buffer must hold the largest intermediate size: 1000 bytes
    // with a len_mult of 2 reserve 2000.
    std::vector<Uint8> buffer(static_cast<size_t>(wav.length) * static_cast<size_t>(cvt.len_mult));
    std::memcpy(buffer.data(), wav.data, wav.length);
    cvt.buf = buffer.data();
    cvt.len = static_cast<int>(wav.length);
    if (cvt.needed && SDL_ConvertAudio(&cvt) < 0) {
        error = SDL_GetError();
        return false;
    }
    // len_cvt is filled in by the conversion; when none was needed, the input length stands.
    const size_t bytes = cvt.needed ? static_cast<size_t>(cvt.len_cvt) : wav.length;
    samples.resize(bytes / sizeof(int16_t));
    std::memcpy(samples.data(), buffer.data(), samples.size() * sizeof(int16_t));
    return true;
}

}  // namespace

AudioClip::AudioClip(std::string name, std::vector<int16_t> samples, int frequency, int channels)
    : m_name(std::move(name)), m_samples(std::move(samples)), m_frequency(frequency), m_channels(channels) {}

std::unique_ptr<AudioClip> AudioClip::FromWav(std::string name, std::span<const uint8_t> bytes,
                                              std::string& error) {
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!stream) {
        error = SDL_GetError();
        return nullptr;
    }
    SDL_AudioSpec spec{};
    WavBuffer wav;
    // The 1 makes SDL close the stream, on failure too, so no path here closes it.
    if (!SDL_LoadWAV_RW(stream, 1, &spec, &wav.data, &wav.length)) {
        error = SDL_GetError();
        return nullptr;
    }
    // frameCount() divides by the channels and length() by the rate, so a zero must not get into a
    // clip.
    if (spec.channels == 0 || spec.freq <= 0) {
        error = "no channels or no sample rate";
        return nullptr;
    }
    std::vector<int16_t> samples;
    if (!ToSigned16(spec, wav, samples, error))
        return nullptr;
    return std::make_unique<AudioClip>(std::move(name), std::move(samples), spec.freq, spec.channels);
}

}  // namespace engine
