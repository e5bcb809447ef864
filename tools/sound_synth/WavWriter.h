#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <vector>

namespace sound_synth {

// 16-bit mono PCM WAV files.
class WavWriter final {
public:
    // The whole file in memory: the 44-byte header, then the samples, clamped to -1..1.
    static std::vector<std::uint8_t> Encode(std::span<const float> samples, int sampleRate);

    // Writes beside the target and renames, so a failed or interrupted run never leaves a
    // half-written clip for the build to mistake as finished. Throws std::runtime_error.
    static void Write(const std::filesystem::path& path, std::span<const float> samples, int sampleRate);
};

}  // namespace sound_synth
