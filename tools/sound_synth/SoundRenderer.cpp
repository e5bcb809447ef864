/*
 * Sizes a mix buffer, lets voices add their layers to it and scales the result to the recipe's
 * peak. Music goes through a Sequencer and uses one voice per scheduled note; a clip is a single
 * voice at sample 0.
 */
#include "tools/sound_synth/SoundRenderer.h"

#include <algorithm>

#include "tools/sound_synth/AudioFormat.h"
#include "tools/sound_synth/MixBuffer.h"
#include "tools/sound_synth/Sequencer.h"
#include "tools/sound_synth/Voice.h"

namespace sound_synth {

namespace {

// Clip layers carry their own length and take no pitch from a note, so only the seed is filled in.
NoteOn ClipNote(const SoundRecipe& recipe) {
    NoteOn note;
    note.seed = recipe.seed;
    return note;
}

std::size_t CutLength(std::size_t length, const RenderOptions& options) {
    if (options.maxSeconds <= 0.0) {
        return length;
    }
    return std::min(length, SecondsToSamples(options.maxSeconds));
}

std::vector<float> RenderMusic(const SoundRecipe& recipe, const RenderOptions& options) {
    const Sequencer sequencer(*recipe.music, recipe.seed);
    const std::size_t fullLength = sequencer.LengthInSamples();
    const std::size_t length = CutLength(fullLength, options);
    // Tails may fold onto the start only when the buffer holds the whole loop; in a shortened one
    // they would sound at the wrong place.
    MixBuffer mix(length, recipe.music->loop && length == fullLength);
    for (const ScheduledNote& scheduled : sequencer.Notes()) {
        // Notes are grouped by track, so a late one is skipped without ending the loop.
        if (scheduled.startSample < length) {
            Voice(scheduled.instrument->layers, scheduled.note).RenderInto(mix, scheduled.startSample);
        }
    }
    return mix.ScaledToPeak(recipe.peak);
}

std::vector<float> RenderClip(const SoundRecipe& recipe, const RenderOptions& options) {
    const Voice voice(recipe.layers, ClipNote(recipe));
    MixBuffer mix(CutLength(SecondsToSamples(voice.EndSeconds()), options), false);
    voice.RenderInto(mix, 0);
    return mix.ScaledToPeak(recipe.peak);
}

}  // namespace

std::vector<float> SoundRenderer::Render(const SoundRecipe& recipe, const RenderOptions& options) {
    return recipe.music ? RenderMusic(recipe, options) : RenderClip(recipe, options);
}

std::size_t SoundRenderer::LengthInSamples(const SoundRecipe& recipe) {
    if (recipe.music) {
        return Sequencer(*recipe.music, recipe.seed).LengthInSamples();
    }
    return SecondsToSamples(Voice(recipe.layers, ClipNote(recipe)).EndSeconds());
}

}  // namespace sound_synth
