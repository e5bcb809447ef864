/*
 * Turns JSON text into a SoundRecipe and checks it on the way. ParseFile loads the text and hands
 * it to ParseText, which parses the JSON and walks down from ParseRecipe, with one function for
 * each kind of value. Problems are reported through the JsonField at hand, so a message can name
 * the place in the recipe. Music has a fixed reading order: tempo, instruments and patterns come
 * before tracks, because a track is checked against all three. Later code can then look names up
 * without checking them again.
 */
#include "tools/sound_synth/RecipeParser.h"

#include <charconv>
#include <fstream>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "tools/sound_synth/AudioFormat.h"
#include "tools/sound_synth/JsonField.h"
#include "tools/sound_synth/NoteName.h"
#include "tools/sound_synth/RecipeError.h"

namespace sound_synth {

namespace {

// The ranges keep typos (a release of 50 instead of 0.5) from turning into minutes of
// sound or into numbers the oscillators cannot play.
constexpr NumberLimits kHertz{0.0, kNyquist, true};
constexpr NumberLimits kRatio{0.0, 64.0, true};
// Stops short of 0 and 1, where a square wave would stay at one level for the whole cycle and make
// no tone.
constexpr NumberLimits kDuty{0.01, 0.99};
constexpr NumberLimits kSeconds{0.0, 60.0};
constexpr NumberLimits kHeldSeconds{0.0, 60.0, true};
constexpr NumberLimits kGain{0.0, 16.0};
constexpr NumberLimits kLevel{0.0, 1.0};
constexpr NumberLimits kCurve{0.1, 10.0};
constexpr NumberLimits kVibratoRate{0.0, 100.0, true};
constexpr NumberLimits kSemitoneDepth{0.0, 12.0};
constexpr NumberLimits kPeak{0.0, 1.0, true};
// The upper end is 2^32 - 1, the largest std::uint32_t, so the cast in ParseRecipe cannot wrap.
constexpr NumberLimits kSeed{0.0, 4294967295.0};
constexpr NumberLimits kTempo{20.0, 400.0};
constexpr NumberLimits kGate{0.0, 1.0, true};
constexpr NumberLimits kTranspose{-48.0, 48.0};
constexpr NumberLimits kRepeat{1.0, 1000.0};
// ParseBeats applies these limits by hand, because the length is part of a string and not a JSON
// number. Its message spells both numbers out and has to change with them.
constexpr NumberLimits kBeats{0.01, 1000.0};
// Repeats multiply quickly; this keeps a slip from asking for hours of samples.
constexpr double kLongestPieceSeconds = 300.0;

constexpr char kRest[] = "-";
constexpr char kChordJoin = '+';
constexpr char kLengthMark = ':';

struct WaveName {
    std::string_view name;
    Waveform wave;
};

// The message in ParseWave lists these names again, so a new wave has to be added in both places.
constexpr WaveName kWaves[] = {
    {"sine", Waveform::Sine},         {"square", Waveform::Square}, {"saw", Waveform::Saw},
    {"triangle", Waveform::Triangle}, {"noise", Waveform::Noise},
};

// Where a layer is written decides what it may say about pitch and length.
enum class LayerPlace { Clip, Instrument };

Waveform ParseWave(const JsonField& field) {
    const std::string& name = field.Text();
    for (const WaveName& known : kWaves) {
        if (known.name == name) {
            return known.wave;
        }
    }
    // Reached when no name matched. Nothing is returned after this call, so the function depends
    // on Fail not returning.
    field.Fail("must be one of sine, square, saw, triangle, noise; got \"" + name + "\"");
}

RampCurve ParseCurve(const JsonField& field) {
    const std::string& name = field.Text();
    if (name == "linear") {
        return RampCurve::Linear;
    }
    if (name != "exponential") {
        field.Fail("must be \"linear\" or \"exponential\"; got \"" + name + "\"");
    }
    return RampCurve::Exponential;
}

// Accepts a plain number or a slide object. A number such as 440 becomes a ramp from 440 to 440,
// so callers treat both forms alike. In a slide both ends obey the same limits; without a curve it
// is linear, and without a time it stays at 0, which stretches the slide over the layer's whole
// sounding time.
Ramp ParseRamp(const JsonField& field, const NumberLimits& limits) {
    if (field.IsNumber()) {
        return Ramp::Constant(field.Number(limits));
    }
    if (!field.IsObject()) {
        field.Fail("must be a number or a slide { \"from\": ..., \"to\": ... }");
    }
    field.ExpectObject({"from", "to", "curve", "time"});
    Ramp ramp;
    ramp.from = field.Member("from").Number(limits);
    ramp.to = field.Member("to").Number(limits);
    ramp.time = field.NumberOr("time", 0.0, kSeconds);
    if (field.Has("curve")) {
        ramp.curve = ParseCurve(field.Member("curve"));
    }
    return ramp;
}

EnvelopeRecipe ParseEnvelope(const JsonField& field) {
    field.ExpectObject({"attack", "decay", "sustain", "release", "curve"});
    // Fallback values come from a default-constructed recipe, so the defaults are kept in
    // EnvelopeRecipe alone.
    const EnvelopeRecipe defaults;
    EnvelopeRecipe envelope;
    envelope.attack = field.NumberOr("attack", defaults.attack, kSeconds);
    envelope.decay = field.NumberOr("decay", defaults.decay, kSeconds);
    envelope.sustain = field.NumberOr("sustain", defaults.sustain, kLevel);
    envelope.release = field.NumberOr("release", defaults.release, kSeconds);
    envelope.curve = field.NumberOr("curve", defaults.curve, kCurve);
    return envelope;
}

VibratoRecipe ParseVibrato(const JsonField& field) {
    field.ExpectObject({"rate", "depth", "delay"});
    VibratoRecipe vibrato;
    vibrato.rate = field.Member("rate").Number(kVibratoRate);
    vibrato.depth = field.Member("depth").Number(kSemitoneDepth);
    vibrato.delay = field.NumberOr("delay", 0.0, kSeconds);
    return vibrato;
}

// Chooses what drives the pitch; layer.wave must already be set. An explicit ratio or freq wins.
// With neither, noise keeps PitchSource::None and is white, even in an instrument, while other
// waves follow the note in an instrument and are an error in a clip.
void ParsePitch(const JsonField& field, LayerPlace place, LayerRecipe& layer) {
    if (field.Has("ratio")) {
        const JsonField ratio = field.Member("ratio");
        if (place == LayerPlace::Clip) {
            ratio.Fail("only instrument layers follow a note; give the pitch in Hz with \"freq\"");
        }
        // Both fields set the same ramp, so accepting the two together would mean silently
        // ignoring one.
        if (field.Has("freq")) {
            ratio.Fail("cannot be used together with \"freq\"");
        }
        layer.pitchSource = PitchSource::NoteRatio;
        layer.pitch = ParseRamp(ratio, kRatio);
    } else if (field.Has("freq")) {
        layer.pitchSource = PitchSource::Hertz;
        layer.pitch = ParseRamp(field.Member("freq"), kHertz);
    } else if (layer.wave != Waveform::Noise) {
        if (place == LayerPlace::Clip) {
            field.FailMember("freq", "is missing: every layer but noise needs a pitch in Hz");
        }
        // A ratio of 1 plays exactly the frequency of the note. A ratio of 2 would sound an octave
        // above it.
        layer.pitchSource = PitchSource::NoteRatio;
        layer.pitch = Ramp::Constant(1.0);
    }
}

void ParseDuty(const JsonField& field, LayerRecipe& layer) {
    if (!field.Has("duty")) {
        return;
    }
    const JsonField duty = field.Member("duty");
    // A duty on another wave is refused instead of ignored, so the author learns that it would
    // have no effect. This too needs layer.wave to be set.
    if (layer.wave != Waveform::Square) {
        duty.Fail("only square layers have a duty");
    }
    layer.duty = ParseRamp(duty, kDuty);
}

LayerRecipe ParseLayer(const JsonField& field, LayerPlace place) {
    field.ExpectObject({"wave", "freq", "ratio", "duty", "start", "length", "gain", "envelope", "vibrato",
                        "lowpass", "highpass"});
    LayerRecipe layer;
    // The wave has to be read first: ParsePitch and ParseDuty decide by it what else the layer may
    // say.
    layer.wave = ParseWave(field.Member("wave"));
    ParsePitch(field, place, layer);
    ParseDuty(field, layer);
    layer.start = field.NumberOr("start", 0.0, kSeconds);
    // A clip has no note to take a length from, so there the field is read even when it is absent.
    // An instrument layer may leave it unset, and Voice then uses the gate time of the note.
    if (place == LayerPlace::Clip || field.Has("length")) {
        layer.length = field.Member("length").Number(kHeldSeconds);
    }
    layer.gain = field.NumberOr("gain", 1.0, kGain);
    if (field.Has("envelope")) {
        layer.envelope = ParseEnvelope(field.Member("envelope"));
    }
    if (field.Has("vibrato")) {
        layer.vibrato = ParseVibrato(field.Member("vibrato"));
    }
    if (field.Has("lowpass")) {
        layer.lowpass = ParseRamp(field.Member("lowpass"), kHertz);
    }
    if (field.Has("highpass")) {
        layer.highpass = ParseRamp(field.Member("highpass"), kHertz);
    }
    return layer;
}

std::vector<LayerRecipe> ParseLayers(const JsonField& field, LayerPlace place) {
    field.ExpectList();
    std::vector<LayerRecipe> layers;
    for (std::size_t index = 0; index < field.Size(); ++index) {
        layers.push_back(ParseLayer(field.Element(index), place));
    }
    return layers;
}

InstrumentRecipe ParseInstrument(const JsonField& field) {
    field.ExpectObject({"gate", "layers"});
    InstrumentRecipe instrument;
    instrument.gate = field.NumberOr("gate", 1.0, kGate);
    instrument.layers = ParseLayers(field.Member("layers"), LayerPlace::Instrument);
    return instrument;
}

// Splits the note part of a step at each '+'. For "C4+E4+G4" the first round takes "C4" and drops
// three characters, the next takes "E4", and the last finds no '+' and takes the rest, giving 60,
// 64, 67. A rest gives an empty list, but only when '-' stands alone; inside a chord it is looked
// up as a note name.
std::vector<int> ParseChord(const JsonField& field, std::string_view notes) {
    std::vector<int> midiNotes;
    if (notes == kRest) {
        return midiNotes;
    }
    while (true) {
        const std::size_t join = notes.find(kChordJoin);
        const std::string_view name = notes.substr(0, join);
        const std::optional<int> midi = NoteName::ToMidi(name);
        if (!midi) {
            field.Fail("\"" + field.Text() + "\" has an unknown note \"" + std::string(name) +
                       "\" (write notes like C4, A#3 or Bb2, or - for a rest)");
        }
        midiNotes.push_back(*midi);
        // Tested after the note is stored, so the last name is kept too. Text ending in '+' goes
        // round once more with an empty name instead of being accepted here.
        if (join == std::string_view::npos) {
            return midiNotes;
        }
        notes.remove_prefix(join + 1);
    }
}

double ParseBeats(const JsonField& field, std::string_view text) {
    double beats = 0.0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), beats);
    // from_chars succeeds even when it stops early, so the end pointer has to be compared: "1x"
    // would otherwise count as 1 beat.
    const bool valid = !text.empty() && error == std::errc{} && end == text.data() + text.size();
    if (!valid || beats < kBeats.min || beats > kBeats.max) {
        field.Fail("\"" + field.Text() +
                   "\" needs a length from 0.01 to 1000 beats after the ':' (like \"C4:1\")");
    }
    return beats;
}

PatternStep ParseStep(const JsonField& field) {
    const std::string_view text = field.Text();
    // Splits at the last ':', so "C4+E4:0.5" becomes the chord "C4+E4" and the length "0.5".
    const std::size_t mark = text.rfind(kLengthMark);
    if (mark == std::string_view::npos) {
        field.Fail("\"" + field.Text() + "\" needs a length: write NOTE:BEATS, like \"C4:1\" or \"-:0.5\"");
    }
    PatternStep step;
    step.midiNotes = ParseChord(field, text.substr(0, mark));
    step.beats = ParseBeats(field, text.substr(mark + 1));
    return step;
}

std::vector<PatternStep> ParsePattern(const JsonField& field) {
    field.ExpectList();
    std::vector<PatternStep> steps;
    for (std::size_t index = 0; index < field.Size(); ++index) {
        steps.push_back(ParseStep(field.Element(index)));
    }
    return steps;
}

// Reads a table whose keys are chosen by the author, such as instruments or patterns, and runs the
// given parser on each value. The type of the map's values follows from that parser.
template <typename Value>
std::map<std::string, Value> ParseNamed(const JsonField& field, Value (*parse)(const JsonField&)) {
    field.ExpectTable();
    std::map<std::string, Value> named;
    field.ForEachMember([&](const std::string& key, const JsonField& value) { named[key] = parse(value); });
    return named;
}

// The long form of a sequence entry, { "pattern": ..., "repeat": ..., "transpose": ... }.
JsonField ParseEntryOptions(const JsonField& field, SequenceEntry& entry) {
    field.ExpectObject({"pattern", "repeat", "transpose"});
    // The limits keep both numbers small, so narrowing them to int loses nothing.
    entry.repeat = static_cast<int>(field.IntegerOr("repeat", 1, kRepeat));
    entry.transpose = static_cast<int>(field.IntegerOr("transpose", 0, kTranspose));
    return field.Member("pattern");
}

// An entry is either just a pattern name, which plays once and untransposed, or the long form.
// Both end up as a text field holding the name, so one check covers the two. Because of this
// check, BeatsOf and the Sequencer can call at() on the patterns.
SequenceEntry ParseSequenceEntry(const JsonField& field, const MusicRecipe& music) {
    SequenceEntry entry;
    const JsonField pattern = field.IsText() ? field : ParseEntryOptions(field, entry);
    entry.pattern = pattern.Text();
    if (!music.patterns.contains(entry.pattern)) {
        pattern.Fail("names no pattern \"" + entry.pattern + "\"");
    }
    return entry;
}

// Adds up the track's length without unrolling its repeats: a pattern of four 1-beat steps
// repeated 8 times gives 4 * 8 = 32 beats. Every entry must name an existing pattern, or at()
// throws.
double BeatsOf(const TrackRecipe& track, const MusicRecipe& music) {
    double beats = 0.0;
    for (const SequenceEntry& entry : track.sequence) {
        for (const PatternStep& step : music.patterns.at(entry.pattern)) {
            beats += step.beats * entry.repeat;
        }
    }
    return beats;
}

// Needs the tempo, instruments and patterns of `music` to be complete, since it looks names up in
// them and works out the playing time.
TrackRecipe ParseTrack(const JsonField& field, const MusicRecipe& music) {
    field.ExpectObject({"instrument", "gain", "transpose", "sequence"});
    TrackRecipe track;
    const JsonField instrument = field.Member("instrument");
    track.instrument = instrument.Text();
    if (!music.instruments.contains(track.instrument)) {
        instrument.Fail("names no instrument \"" + track.instrument + "\"");
    }
    track.gain = field.NumberOr("gain", 1.0, kGain);
    track.transpose = static_cast<int>(field.IntegerOr("transpose", 0, kTranspose));
    const JsonField sequence = field.Member("sequence");
    sequence.ExpectList();
    for (std::size_t index = 0; index < sequence.Size(); ++index) {
        track.sequence.push_back(ParseSequenceEntry(sequence.Element(index), music));
    }
    // At 120 beats per minute a beat takes 0.5 s, so 32 beats last 16 s, while 700 beats last 350
    // s and are refused. Tracks play side by side, so checking each one alone bounds the longest.
    // Tails ringing after the last beat are not counted.
    const double seconds = BeatsOf(track, music) * SecondsPerBeat(music.tempo);
    if (seconds > kLongestPieceSeconds) {
        sequence.Fail("plays for " + std::to_string(static_cast<long long>(seconds)) +
                      " s; a piece may last at most " +
                      std::to_string(static_cast<int>(kLongestPieceSeconds)) + " s");
    }
    return track;
}

MusicRecipe ParseMusic(const JsonField& field) {
    field.ExpectObject({"tempo", "loop", "instruments", "patterns", "tracks"});
    MusicRecipe music;
    music.tempo = field.Member("tempo").Number(kTempo);
    music.loop = field.Has("loop") ? field.Member("loop").Boolean() : true;
    music.instruments = ParseNamed(field.Member("instruments"), &ParseInstrument);
    music.patterns = ParseNamed(field.Member("patterns"), &ParsePattern);
    // Tracks come last because ParseTrack reads the parts of `music` filled in above.
    const JsonField tracks = field.Member("tracks");
    tracks.ExpectList();
    for (std::size_t index = 0; index < tracks.Size(); ++index) {
        music.tracks.push_back(ParseTrack(tracks.Element(index), music));
    }
    return music;
}

// The JSON library prefixes its messages with "[json.exception.parse_error.101] ".
std::string WithoutLibraryTag(std::string_view message) {
    // Cuts after the first "] ", so "[json.exception.parse_error.101] parse error" becomes "parse
    // error". A message without that mark is kept whole.
    const std::size_t tagEnd = message.find("] ");
    return std::string(tagEnd == std::string_view::npos ? message : message.substr(tagEnd + 2));
}

SoundRecipe ParseRecipe(const JsonField& root) {
    root.ExpectObject({"seed", "peak", "layers", "music"});
    SoundRecipe recipe;
    recipe.seed = static_cast<std::uint32_t>(root.IntegerOr("seed", recipe.seed, kSeed));
    recipe.peak = root.NumberOr("peak", recipe.peak, kPeak);
    // Tested before either part is parsed, so the message names the conflict and not some smaller
    // mistake inside one of them.
    if (root.Has("layers") && root.Has("music")) {
        root.Member("music").Fail("a recipe is either a clip (\"layers\") or music (\"music\"), not both");
    }
    if (root.Has("music")) {
        recipe.music = ParseMusic(root.Member("music"));
    } else if (root.Has("layers")) {
        recipe.layers = ParseLayers(root.Member("layers"), LayerPlace::Clip);
    } else {
        root.Fail("needs \"layers\" (a sound clip) or \"music\" (a piece of music)");
    }
    return recipe;
}

}  // namespace

SoundRecipe RecipeParser::ParseFile(const std::filesystem::path& path) {
    std::error_code error;
    // With an error code this call does not throw, so a path that cannot be examined also ends as
    // a RecipeError.
    if (!std::filesystem::is_regular_file(path, error)) {
        throw RecipeError(path.string(), "", "cannot be read: missing or not a file");
    }
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    // Catches a file that exists but could not be opened. An empty file gets past this test and
    // fails in ParseText as invalid JSON.
    if (!file) {
        throw RecipeError(path.string(), "", "cannot be read");
    }
    return ParseText(text.str(), path.string());
}

// Translates the library's parse errors into RecipeError, so callers handle one type for bad
// syntax and bad fields alike. The document lives only during this call; the recipe keeps its own
// copies of the strings and numbers.
SoundRecipe RecipeParser::ParseText(std::string_view text, const std::string& sourceName) {
    nlohmann::json document;
    try {
        document = nlohmann::json::parse(text);
    } catch (const nlohmann::json::parse_error& error) {
        throw RecipeError(sourceName, "", "is not valid JSON: " + WithoutLibraryTag(error.what()));
    }
    return ParseRecipe(JsonField(document, "", sourceName));
}

}  // namespace sound_synth
