/*
 * Checks that recipes in JSON become the right structures and that mistakes are reported with the
 * file name and the path of the field at fault. Small builders wrap a fragment in an otherwise
 * complete clip or piece of music, so a test can break one place. The error tests turn the thrown
 * exception into text and compare its start. The last two tests parse full recipes, one clip and
 * one piece of music, and check values given, defaults and pitch sources.
 */
#include "tools/sound_synth/RecipeParser.h"

#include <string>

#include <gtest/gtest.h>

#include "tools/sound_synth/RecipeError.h"

namespace sound_synth {
namespace {

// Turns the outcome into text for comparison. A recipe that parses yields "(no error)", which
// matches no expected message; an exception of another type is not caught and fails the test.
std::string ErrorOf(const std::string& text) {
    try {
        RecipeParser::ParseText(text, "broken.json");
    } catch (const RecipeError& error) {
        return error.what();
    }
    return "(no error)";
}

// A clip around one layer, or music around one pattern; the cases below break one field each.
std::string ClipWithLayer(const std::string& layer) {
    return R"({ "layers": [ )" + layer + " ] }";
}

// The names are fixed: the instrument is "bell" and the pattern "theme", so tracks must use these
// to be valid. The pattern is a whole JSON array, while layers and tracks are pasted inside
// theirs.
std::string MusicWith(const std::string& instrumentLayer, const std::string& pattern,
                      const std::string& track) {
    return R"({ "music": { "tempo": 120, "instruments": { "bell": { "layers": [ )" + instrumentLayer +
           R"( ] } }, "patterns": { "theme": )" + pattern + R"( }, "tracks": [ )" + track + " ] } }";
}

// A clip layer has to state its own pitch and length.
const std::string kGoodLayer = R"({ "wave": "sine", "freq": 440, "length": 0.1 })";
// An instrument layer needs neither, because the note played supplies them.
const std::string kGoodVoice = R"({ "wave": "sine" })";
const std::string kGoodPattern = R"([ "C4:1" ])";
const std::string kGoodTrack = R"({ "instrument": "bell", "sequence": [ "theme" ] })";

struct BrokenCase {
    std::string text;
    std::string expected;  // the whole message starts with "broken.json: " and then this
};

// Some recipes hold two mistakes and so pin the order of checks: a bad peak, a bad seed or an
// unknown field is reported ahead of the empty layers, and having both "layers" and "music" ahead
// of what either contains.
TEST(RecipeParser, NamesTheFileAndTheFieldOfEveryMistake) {
    // The longest piece shows a limit on the product: 1000 beats repeated 1000 times at 120 beats
    // per minute is 1000000 * 0.5 = 500000 seconds. The length and the repeat count each pass on
    // their own, so the error names the sequence. In the chord "C4+E9+Z1" only the third note is
    // bad, and the message must single it out.
    const BrokenCase cases[] = {
        {"[]", "must be an object"},
        {"{}", "needs \"layers\" (a sound clip) or \"music\""},
        {R"({ "layers": [], "seed": 1 })", "layers: must not be empty"},
        {R"({ "layers": [ {} ] })", "layers[0].wave: is missing"},
        {R"({ "peak": 1.5, "layers": [] })", "peak: must be a number above 0 and at most 1, got 1.5"},
        {R"({ "seed": -1, "layers": [] })", "seed: must be a whole number from 0 to 4294967295, got -1"},
        {R"({ "volume": 1, "layers": [] })", "volume: is not a known field here"},
        {ClipWithLayer(R"({ "wave": "sinus", "freq": 440, "length": 1 })"),
         "layers[0].wave: must be one of sine"},
        {ClipWithLayer(R"({ "wave": "sine", "length": 1 })"), "layers[0].freq: is missing"},
        {ClipWithLayer(R"({ "wave": "sine", "freq": 440 })"), "layers[0].length: is missing"},
        {ClipWithLayer(R"({ "wave": "sine", "freq": 30000, "length": 1 })"),
         "layers[0].freq: must be a number above 0"},
        {ClipWithLayer(R"({ "wave": "sine", "ratio": 2, "length": 1 })"),
         "layers[0].ratio: only instrument layers"},
        {ClipWithLayer(R"({ "wave": "sine", "freq": 440, "length": 1, "duty": 0.2 })"),
         "layers[0].duty: only square layers have a duty"},
        {ClipWithLayer(R"({ "wave": "sine", "freq": 440, "length": 1, "envelope": { "atack": 0.1 } })"),
         "layers[0].envelope.atack: is not a known field here (known: attack, decay, sustain, release, "
         "curve)"},
        {ClipWithLayer(R"({ "wave": "sine", "freq": 440, "length": 1, "envelope": { "release": -1 } })"),
         "layers[0].envelope.release: must be a number from 0 to 60, got -1"},
        {ClipWithLayer(R"({ "wave": "sine", "freq": { "from": 440 }, "length": 1 })"),
         "layers[0].freq.to: is missing"},
        {ClipWithLayer(
             R"({ "wave": "sine", "freq": { "from": 440, "to": 220, "curve": "log" }, "length": 1 })"),
         "layers[0].freq.curve: must be \"linear\" or \"exponential\""},
        {ClipWithLayer(R"({ "wave": "sine", "freq": "440", "length": 1 })"),
         "layers[0].freq: must be a number or a slide"},
        {ClipWithLayer(kGoodLayer + R"(, { "wave": "noise", "length": 1, "vibrato": { "rate": 5 } })"),
         "layers[1].vibrato.depth: is missing"},
        {MusicWith(kGoodVoice, R"([ "H4:1" ])", kGoodTrack),
         "music.patterns.theme[0]: \"H4:1\" has an unknown note \"H4\""},
        {MusicWith(kGoodVoice, R"([ "C4+E9+Z1:1" ])", kGoodTrack),
         "music.patterns.theme[0]: \"C4+E9+Z1:1\" has an unknown note \"Z1\""},
        {MusicWith(kGoodVoice, R"([ "C4:1", "E4" ])", kGoodTrack),
         "music.patterns.theme[1]: \"E4\" needs a length"},
        {MusicWith(kGoodVoice, R"([ "C4:0" ])", kGoodTrack),
         "music.patterns.theme[0]: \"C4:0\" needs a length from 0.01"},
        {MusicWith(kGoodVoice, R"([ "C4:x" ])", kGoodTrack),
         "music.patterns.theme[0]: \"C4:x\" needs a length from 0.01"},
        {MusicWith(kGoodVoice, R"([])", kGoodTrack), "music.patterns.theme: must not be empty"},
        {MusicWith(kGoodVoice, kGoodPattern, R"({ "instrument": "harp", "sequence": [ "theme" ] })"),
         "music.tracks[0].instrument: names no instrument \"harp\""},
        {MusicWith(kGoodVoice, kGoodPattern, R"({ "instrument": "bell", "sequence": [ "chorus" ] })"),
         "music.tracks[0].sequence[0]: names no pattern \"chorus\""},
        {MusicWith(kGoodVoice, kGoodPattern,
                   R"({ "instrument": "bell", "sequence": [ { "pattern": "theme", "repeat": 0 } ] })"),
         "music.tracks[0].sequence[0].repeat: must be a whole number from 1 to 1000, got 0"},
        {MusicWith(kGoodVoice, kGoodPattern,
                   R"({ "instrument": "bell", "sequence": [ { "pattern": "theme", "repeat": 1.5 } ] })"),
         "music.tracks[0].sequence[0].repeat: must be a whole number"},
        {MusicWith(kGoodVoice, R"([ "C4:1000" ])",
                   R"({ "instrument": "bell", "sequence": [ { "pattern": "theme", "repeat": 1000 } ] })"),
         "music.tracks[0].sequence: plays for 500000 s; a piece may last at most 300 s"},
        {MusicWith(kGoodVoice, kGoodPattern, R"({ "instrument": "bell", "sequence": [ 7 ] })"),
         "music.tracks[0].sequence[0]: must be an object"},
        {MusicWith(R"({ "wave": "sine", "freq": 440, "ratio": 2 })", kGoodPattern, kGoodTrack),
         "music.instruments.bell.layers[0].ratio: cannot be used together with \"freq\""},
        {R"({ "music": { "tempo": 120, "instruments": {}, "patterns": {}, "tracks": [] } })",
         "music.instruments: must name at least one entry"},
        {R"({ "layers": [], "music": {} })", "music: a recipe is either a clip"},
    };
    for (const BrokenCase& c : cases) {
        // rfind with position 0 can match only at the start, so this is a prefix test: 0 on a
        // match, npos otherwise. Expected texts may therefore stop early and leave the rest of the
        // wording free.
        EXPECT_EQ(ErrorOf(c.text).rfind("broken.json: " + c.expected, 0), 0u)
            << "recipe: " << c.text << "\nmessage: " << ErrorOf(c.text);
    }
}

TEST(RecipeParser, ReportsWhereTheJsonBreaks) {
    // The unquoted sine sits on the third line of the text. The prefix ends before the column
    // number, so the test does not depend on how the JSON library counts columns.
    EXPECT_EQ(ErrorOf("{\n  \"layers\": [\n    { \"wave\": sine }\n  ]\n}")
                  .rfind("broken.json: is not valid JSON: parse error at line 3, column", 0),
              0u);
}

TEST(RecipeParser, NamesAMissingFile) {
    try {
        RecipeParser::ParseFile("/nonexistent/Sounds/gone.json");
        // Reached only if nothing was thrown; without it, a parser that accepted the missing path
        // would pass.
        FAIL() << "no error";
    } catch (const RecipeError& error) {
        // Here the whole message is compared, including the full path as it was passed in.
        EXPECT_STREQ(error.what(), "/nonexistent/Sounds/gone.json: cannot be read: missing or not a file");
    }
}

TEST(RecipeParser, FillsDefaultsAndReadsEveryField) {
    // The first layer sets its fields away from the defaults where it can, and the second gives
    // only what a noise clip layer needs. "comment" must be accepted although nothing is read back
    // from it.
    const SoundRecipe recipe = RecipeParser::ParseText(R"({
        "comment": "a siren",
        "seed": 9,
        "layers": [
          { "wave": "square", "duty": { "from": 0.5, "to": 0.1, "time": 0.2 },
            "freq": { "from": 400, "to": 800, "curve": "exponential" },
            "start": 0.1, "length": 0.3, "gain": 0.5,
            "envelope": { "attack": 0.01, "decay": 0.02, "sustain": 0.6, "release": 0.2, "curve": 2 },
            "vibrato": { "rate": 6, "depth": 0.5, "delay": 0.05 },
            "lowpass": 3000, "highpass": { "from": 100, "to": 50 } },
          { "wave": "noise", "length": 0.1 }
        ] })",
                                                       "full.json");
    EXPECT_EQ(recipe.seed, 9u);
    // The recipe gives no peak, so this is the default.
    EXPECT_DOUBLE_EQ(recipe.peak, 0.8);
    // Fatal on purpose, as the layers are indexed right after.
    ASSERT_EQ(recipe.layers.size(), 2u);
    const LayerRecipe& siren = recipe.layers[0];
    EXPECT_EQ(siren.wave, Waveform::Square);
    EXPECT_EQ(siren.pitchSource, PitchSource::Hertz);
    EXPECT_EQ(siren.pitch.curve, RampCurve::Exponential);
    EXPECT_DOUBLE_EQ(siren.pitch.to, 800.0);
    EXPECT_DOUBLE_EQ(siren.duty.time, 0.2);
    EXPECT_DOUBLE_EQ(siren.duty.to, 0.1);
    EXPECT_DOUBLE_EQ(siren.start, 0.1);
    EXPECT_DOUBLE_EQ(*siren.length, 0.3);
    EXPECT_DOUBLE_EQ(siren.gain, 0.5);
    EXPECT_DOUBLE_EQ(siren.envelope.attack, 0.01);
    EXPECT_DOUBLE_EQ(siren.envelope.decay, 0.02);
    EXPECT_DOUBLE_EQ(siren.envelope.sustain, 0.6);
    EXPECT_DOUBLE_EQ(siren.envelope.release, 0.2);
    EXPECT_DOUBLE_EQ(siren.envelope.curve, 2.0);
    EXPECT_DOUBLE_EQ(siren.vibrato.rate, 6.0);
    EXPECT_DOUBLE_EQ(siren.vibrato.depth, 0.5);
    EXPECT_DOUBLE_EQ(siren.vibrato.delay, 0.05);
    // A plain number is read as a ramp too, with its value as the starting point.
    EXPECT_DOUBLE_EQ(siren.lowpass->from, 3000.0);
    EXPECT_DOUBLE_EQ(siren.highpass->to, 50.0);

    const LayerRecipe& hiss = recipe.layers[1];
    // Comparing with a default-built recipe keeps the test true if the default times change.
    const EnvelopeRecipe defaults;
    // Noise may leave out "freq", and then has no pitch source at all, unlike a sine clip layer,
    // where that is an error.
    EXPECT_EQ(hiss.pitchSource, PitchSource::None);
    EXPECT_DOUBLE_EQ(hiss.envelope.attack, defaults.attack);
    EXPECT_DOUBLE_EQ(hiss.envelope.release, defaults.release);
    EXPECT_FALSE(hiss.lowpass.has_value());
}

TEST(RecipeParser, InstrumentLayersFollowTheNoteUnlessPitchedInHertz) {
    // The first argument carries four layers, one for each way a layer can get its pitch: the note
    // itself, a multiple of it, a fixed frequency, and none.
    const SoundRecipe recipe = RecipeParser::ParseText(
        MusicWith(
            R"({ "wave": "sine" }, { "wave": "saw", "ratio": 2 }, { "wave": "sine", "freq": 60, "length": 0.2 },
           { "wave": "noise" })",
            R"([ "C4+E4:1", "-:0.5" ])",
            R"({ "instrument": "bell", "sequence": [ { "pattern": "theme", "repeat": 2, "transpose": -12 } ] })"),
        "music.json");
    const std::vector<LayerRecipe>& layers = recipe.music->instruments.at("bell").layers;
    EXPECT_EQ(layers[0].pitchSource, PitchSource::NoteRatio);
    // Without "freq" or "ratio" the layer plays the note as written, a ratio of 1.
    EXPECT_DOUBLE_EQ(layers[0].pitch.from, 1.0);
    // An empty length is legal here, though a clip layer would be refused for it.
    EXPECT_FALSE(layers[0].length.has_value());
    EXPECT_DOUBLE_EQ(layers[1].pitch.from, 2.0);
    EXPECT_EQ(layers[2].pitchSource, PitchSource::Hertz);
    EXPECT_DOUBLE_EQ(*layers[2].length, 0.2);
    EXPECT_EQ(layers[3].pitchSource, PitchSource::None);

    const std::vector<PatternStep>& theme = recipe.music->patterns.at("theme");
    // The notes stay as written, C4 = 60 and E4 = 64. The transpose of -12 is kept on the sequence
    // entry and is not applied while parsing.
    EXPECT_EQ(theme[0].midiNotes, (std::vector<int>{60, 64}));
    // "-" is a rest: a step with a length but no notes.
    EXPECT_TRUE(theme[1].midiNotes.empty());
    EXPECT_DOUBLE_EQ(theme[1].beats, 0.5);
    EXPECT_EQ(recipe.music->tracks[0].sequence[0].repeat, 2);
    EXPECT_EQ(recipe.music->tracks[0].sequence[0].transpose, -12);
    // The recipe does not mention looping, so music loops by default.
    EXPECT_TRUE(recipe.music->loop);
}

}  // namespace
}  // namespace sound_synth
