// sound_synth RECIPE.json OUTPUT.wav: renders one synthesis recipe (docs/sound.md) to a
// 16-bit mono WAV clip. The build runs it once per recipe listed in recipes.cmake.
#include <exception>
#include <iostream>

#include "tools/sound_synth/SoundSynth.h"

namespace {

constexpr int kFailed = 1;
constexpr int kUsageError = 2;

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: sound_synth RECIPE.json OUTPUT.wav\n";
        return kUsageError;
    }
    try {
        sound_synth::SoundSynth::Synthesize(argv[1], argv[2]);
    } catch (const std::exception& error) {
        std::cerr << "sound_synth: " << error.what() << '\n';
        return kFailed;
    }
    return 0;
}
