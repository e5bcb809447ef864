#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "tools/sound_synth/Ramp.h"

// The recipe data model, as read from a recipe file. docs/sound.md describes the file
// format field by field; the defaults here are the ones documented there.
namespace sound_synth {

enum class Waveform { Sine, Square, Saw, Triangle, Noise };

enum class PitchSource {
    None,       // white noise: a new random value every sample
    Hertz,      // `pitch` is in Hz
    NoteRatio,  // `pitch` multiplies the frequency of the note an instrument plays
};

struct EnvelopeRecipe final {
    double attack = 0.002;  // s; a short default keeps note starts from clicking
    double decay = 0.0;     // s
    double sustain = 1.0;   // level 0..1
    double release = 0.01;  // s
    // Exponent of the decay and release fall: 1 is a straight line, higher falls faster
    // first and then tails off like a struck or plucked sound.
    double curve = 1.0;
};

struct VibratoRecipe final {
    double rate = 0.0;   // Hz
    double depth = 0.0;  // semitones either way; 0 turns vibrato off
    double delay = 0.0;  // s before the wobble starts
};

struct LayerRecipe final {
    Waveform wave = Waveform::Sine;
    PitchSource pitchSource = PitchSource::None;
    Ramp pitch;
    Ramp duty = Ramp::Constant(0.5);  // square only: fraction of the cycle spent high
    double start = 0.0;               // s after the clip or note begins
    // Seconds held before the release. Unset only in instruments, where the note decides.
    std::optional<double> length;
    double gain = 1.0;
    EnvelopeRecipe envelope;
    VibratoRecipe vibrato;
    std::optional<Ramp> lowpass;   // cutoff in Hz
    std::optional<Ramp> highpass;  // cutoff in Hz
};

struct InstrumentRecipe final {
    double gate = 1.0;  // fraction of each note's length that the note is held
    std::vector<LayerRecipe> layers;
};

// One step of a pattern: a rest, a note or a chord, lasting `beats`.
struct PatternStep final {
    std::vector<int> midiNotes;  // empty for a rest; 60 is C4, 69 is A4 (440 Hz)
    double beats = 1.0;
};

struct SequenceEntry final {
    std::string pattern;
    int repeat = 1;
    int transpose = 0;  // semitones
};

struct TrackRecipe final {
    std::string instrument;
    double gain = 1.0;
    int transpose = 0;  // semitones
    std::vector<SequenceEntry> sequence;
};

struct MusicRecipe final {
    double tempo = 120.0;  // beats per minute
    // A loop lasts exactly as long as its longest track, and tails that ring past the end
    // are folded onto the start, so the track repeats without a seam.
    bool loop = true;
    std::map<std::string, InstrumentRecipe> instruments;
    std::map<std::string, std::vector<PatternStep>> patterns;
    std::vector<TrackRecipe> tracks;
};

struct SoundRecipe final {
    std::uint32_t seed = 1;  // the noise of a recipe depends on this alone
    double peak = 0.8;       // the loudest sample is scaled to this level (full scale is 1)
    // A recipe is either a clip made of layers or a piece of music.
    std::vector<LayerRecipe> layers;
    std::optional<MusicRecipe> music;
};

}  // namespace sound_synth
