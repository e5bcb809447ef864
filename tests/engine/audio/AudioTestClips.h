#pragma once

#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "engine/resources/AudioClip.h"

// Clips like the game's: 16-bit mono at 44100 Hz, a tone that is never silent for long.
namespace audio_test {

constexpr int kRate = 44100;
constexpr double kToneHz = 440.0;
constexpr float kLevel = 0.5f;

inline std::vector<float> Tone(double seconds) {
    std::vector<float> samples(static_cast<size_t>(std::lround(seconds * kRate)));
    for (size_t i = 0; i < samples.size(); ++i) {
        samples[i] = kLevel * static_cast<float>(std::sin(2.0 * std::numbers::pi * kToneHz * i / kRate));
    }
    return samples;
}

// "Sounds/<name>" decoded, for tests that need a clip without files.
inline std::shared_ptr<engine::AudioClip> ToneClip(const std::string& name, double seconds) {
    std::vector<uint8_t> bytes;
    for (float sample : Tone(seconds)) {
        const auto value = static_cast<int16_t>(std::lround(sample * INT16_MAX));
        uint8_t raw[sizeof value];
        std::memcpy(raw, &value, sizeof value);
        bytes.insert(bytes.end(), raw, raw + sizeof value);
    }
    const engine::AudioClip::Format format{engine::AudioClip::SampleFormat::S16, kRate, 1};
    return std::make_shared<engine::AudioClip>("Sounds/" + name, format, std::move(bytes));
}

}  // namespace audio_test
