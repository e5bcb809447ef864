#pragma once

#include <cmath>
#include <cstdint>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "tools/sound_synth/WavWriter.h"

// Clips made the way the build makes the game's: 16-bit mono WAV at 44100 Hz.
namespace audio_test {

constexpr int kRate = 44100;
constexpr double kToneHz = 440.0;
constexpr float kLevel = 0.5f;

inline std::vector<uint8_t> ToneWav(double seconds) {
    std::vector<float> samples(static_cast<size_t>(std::lround(seconds * kRate)));
    for (size_t i = 0; i < samples.size(); ++i) {
        samples[i] = kLevel * static_cast<float>(std::sin(2.0 * std::numbers::pi * kToneHz * i / kRate));
    }
    return sound_synth::WavWriter::Encode(samples, kRate);
}

inline std::unique_ptr<engine::AudioClip> ToneClip(std::string name, double seconds) {
    std::string error;
    return engine::AudioClip::FromWav(std::move(name), ToneWav(seconds), error);
}

}  // namespace audio_test
