/*
 * Checks when notes start, how long they are held and how long the finished audio is, both in the
 * schedule and in rendered samples. Recipes are built as JSON and go through the real parser, then
 * to the sequencer for note times or to the renderer for audio. The one instrument starts at once
 * and has a short release, so a note's first and last samples can be worked out from tempo, gate
 * and release. The loop tests compare the same music rendered with looping on and off.
 */
#include "tools/sound_synth/Sequencer.h"

#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "tools/sound_synth/AudioFormat.h"
#include "tools/sound_synth/RecipeParser.h"
#include "tools/sound_synth/SoundRenderer.h"

namespace sound_synth {
namespace {

// One instrument ("tick": white noise without attack, so it is audible from its first
// sample) and the given patterns and tracks.
SoundRecipe Music(double tempo, const std::string& patterns, const std::string& tracks, bool loop = true) {
    const std::string text = R"({ "music": { "tempo": )" + std::to_string(tempo) + R"(, "loop": )" +
                             (loop ? "true" : "false") + R"(,
        "instruments": { "tick": { "gate": 0.6, "layers": [
            { "wave": "noise", "envelope": { "attack": 0, "release": 0.2 } } ] } },
        "patterns": )" + patterns +
                             R"(, "tracks": )" + tracks + " } }";
    return RecipeParser::ParseText(text, "music.json");
}

// Returns the size of the buffer when it is all silence, an index no real sample has.
std::size_t FirstSoundingSample(const std::vector<float>& samples) {
    for (std::size_t i = 0; i < samples.size(); ++i) {
        if (samples[i] != 0.0f) {
            return i;
        }
    }
    return samples.size();
}

TEST(Sequencer, ANoteAtBeatNStartsOnItsSample) {
    const struct {
        double tempo;
        double restBeats;
        std::size_t sample;
    } cases[] = {
        {120.0, 0.0, 0},       // 0.5 s per beat
        {120.0, 3.0, 66150},   // 1.5 s
        {90.0, 1.5, 44100},    // exactly one second
        {100.0, 0.25, 6615},   // 0.15 s
        {137.0, 7.0, 135197},  // 3.06569 s: rounded to the nearest sample
    };
    for (const auto& c : cases) {
        // A rest of 0 beats is left out, because the parser refuses a length of 0.
        const std::string rest = c.restBeats > 0 ? "\"-:" + std::to_string(c.restBeats) + "\", " : "";
        // Looping is off so that no release tail wraps onto sample 0. At tempo 137 a beat lasts
        // 0.44 s, but the note is held 0.26 s and released for 0.2 s, which runs past the end.
        const SoundRecipe recipe = Music(c.tempo, R"({ "p": [ )" + rest + R"("A4:1" ] })",
                                         R"([ { "instrument": "tick", "sequence": [ "p" ] } ])", false);
        const Sequencer sequencer(*recipe.music, recipe.seed);
        ASSERT_EQ(sequencer.Notes().size(), 1u);
        EXPECT_EQ(sequencer.Notes()[0].startSample, c.sample)
            << "tempo " << c.tempo << ", beat " << c.restBeats;
        // The schedule being right is not enough: the rendered audio must also begin on that very
        // sample.
        EXPECT_EQ(FirstSoundingSample(SoundRenderer::Render(recipe)), c.sample)
            << "tempo " << c.tempo << ", beat " << c.restBeats;
    }
}

TEST(Sequencer, RepeatsAndTransposesPatterns) {
    const SoundRecipe recipe = Music(120.0, R"({ "p": [ "A4:1", "-:1" ] })", R"([
        { "instrument": "tick", "transpose": -12,
          "sequence": [ "p", { "pattern": "p", "repeat": 2, "transpose": 24 } ] } ])");
    const Sequencer sequencer(*recipe.music, recipe.seed);
    // Three plays of the pattern give three notes, since rests are not scheduled.
    ASSERT_EQ(sequencer.Notes().size(), 3u);
    // Track and entry transposes add up: A4 at -12 is 220 Hz, and at -12 + 24 = +12 it is 880 Hz.
    const double expectedHertz[] = {220.0, 880.0, 880.0};
    for (std::size_t i = 0; i < 3; ++i) {
        // The pattern lasts two beats, one second at 120, so each play starts one sample rate
        // later.
        EXPECT_EQ(sequencer.Notes()[i].startSample, i * kSampleRate) << i;
        EXPECT_NEAR(sequencer.Notes()[i].note.frequency, expectedHertz[i], 1e-9) << i;
    }
    // The trailing rests count: 3 plays of 2 beats.
    EXPECT_DOUBLE_EQ(sequencer.LengthInBeats(), 6.0);
}

TEST(Sequencer, ChordsSoundTogetherAndTheGateShortensNotes) {
    const SoundRecipe recipe =
        Music(60.0, R"({ "p": [ "C4+E4+G4:2" ] })", R"([ { "instrument": "tick", "sequence": [ "p" ] } ])");
    const Sequencer sequencer(*recipe.music, recipe.seed);
    ASSERT_EQ(sequencer.Notes().size(), 3u);
    for (const ScheduledNote& scheduled : sequencer.Notes()) {
        EXPECT_EQ(scheduled.startSample, 0u);
        EXPECT_DOUBLE_EQ(scheduled.note.gateSeconds, 1.2);  // 2 beats of 1 s at a gate of 0.6
    }
}

TEST(Sequencer, ALoopLastsAsLongAsItsLongestTrack) {
    const std::string patterns = R"({ "short": [ "A4:1" ], "long": [ "-:3", "A4:2" ] })";
    const std::string tracks = R"([ { "instrument": "tick", "sequence": [ "short" ] },
                                    { "instrument": "tick", "sequence": [ "long" ] } ])";
    // The long track has 3 + 2 = 5 beats of 0.5 s, and the release after it adds nothing to a
    // loop's length.
    EXPECT_EQ(SoundRenderer::LengthInSamples(Music(120.0, patterns, tracks, true)), SecondsToSamples(2.5));
    // Not a loop: it lasts until the last note (at 1.5 s, held 0.6 s) has been released.
    EXPECT_EQ(SoundRenderer::LengthInSamples(Music(120.0, patterns, tracks, false)), SecondsToSamples(2.3));
}

TEST(Sequencer, ALoopContinuesItsLastTailAtItsStart) {
    // A one-second loop whose last note (0.75 s, held 0.15 s) is released until 1.1 s.
    const std::string patterns = R"({ "p": [ "-:1.5", "A4:0.5" ] })";
    const std::string tracks = R"([ { "instrument": "tick", "sequence": [ "p" ] } ])";
    const std::vector<float> loop = SoundRenderer::Render(Music(120.0, patterns, tracks, true));
    const std::vector<float> oneShot = SoundRenderer::Render(Music(120.0, patterns, tracks, false));
    ASSERT_EQ(loop.size(), SecondsToSamples(1.0));
    ASSERT_EQ(oneShot.size(), SecondsToSamples(1.1));

    // The part of the one-shot beyond the loop's end, about 0.1 s. The size checks above keep this
    // unsigned subtraction from wrapping.
    const std::size_t tail = oneShot.size() - loop.size();
    for (std::size_t i = 0; i < tail; ++i) {
        // The loop opens with a rest, so the wrapped tail has nothing mixed into it and can be
        // compared sample by sample.
        ASSERT_FLOAT_EQ(loop[i], oneShot[loop.size() + i]) << "sample " << i;
    }
    // After the tail there must be silence until the note itself. The search starts at the tail's
    // end, so that offset is taken off the expected position.
    EXPECT_EQ(FirstSoundingSample(std::vector<float>(loop.begin() + tail, loop.end())),
              SecondsToSamples(0.75) - tail);
}

}  // namespace
}  // namespace sound_synth
