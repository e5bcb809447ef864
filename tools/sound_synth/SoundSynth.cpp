/*
 * Runs the job in order: parse the recipe, render it, write the WAV. Writing comes last, so a
 * recipe that fails to parse never touches the output.
 */
#include "tools/sound_synth/SoundSynth.h"

#include "tools/sound_synth/AudioFormat.h"
#include "tools/sound_synth/RecipeParser.h"
#include "tools/sound_synth/SoundRenderer.h"
#include "tools/sound_synth/WavWriter.h"

namespace sound_synth {

void SoundSynth::Synthesize(const std::filesystem::path& recipePath,
                            const std::filesystem::path& outputPath) {
    const SoundRecipe recipe = RecipeParser::ParseFile(recipePath);
    WavWriter::Write(outputPath, SoundRenderer::Render(recipe), kSampleRate);
}

}  // namespace sound_synth
