#pragma once

#include <filesystem>

namespace sound_synth {

// What the command-line tool does: one recipe file in, one WAV clip out.
class SoundSynth final {
public:
    // Throws RecipeError for a bad recipe and std::runtime_error when the clip cannot be
    // written; either way no output file is left behind.
    static void Synthesize(const std::filesystem::path& recipePath, const std::filesystem::path& outputPath);
};

}  // namespace sound_synth
