/*
 * Converts note names to MIDI numbers and MIDI numbers to frequencies. ToMidi eats the name from
 * the front, letter, accidental, then octave, and gives nothing once a part does not fit.
 */
#include "tools/sound_synth/NoteName.h"

#include <charconv>
#include <cmath>

namespace sound_synth {

namespace {

constexpr int kSemitonesPerOctave = 12;
constexpr int kLowestOctave = -1;  // MIDI note 0 is C-1
constexpr int kHighestOctave = 9;
constexpr int kHighestMidiNote = 127;
constexpr int kConcertA = 69;  // A4
constexpr double kConcertAHertz = 440.0;

// Each letter sits at its semitone above C; the dots are the black keys between them.
constexpr std::string_view kLettersBySemitone = "C.D.EF.G.A.B";

std::optional<int> SemitoneOfLetter(char letter) {
    const std::size_t semitone = kLettersBySemitone.find(letter);
    // The dot is in the table, so it needs its own refusal; lower-case letters are simply not
    // found.
    if (letter == '.' || semitone == std::string_view::npos) {
        return std::nullopt;
    }
    return static_cast<int>(semitone);
}

int AccidentalOf(char sign) {
    if (sign == '#') {
        return 1;
    }
    return sign == 'b' ? -1 : 0;
}

}  // namespace

std::optional<int> NoteName::ToMidi(std::string_view name) {
    if (name.empty()) {
        return std::nullopt;
    }
    const std::optional<int> semitone = SemitoneOfLetter(name.front());
    if (!semitone) {
        return std::nullopt;
    }
    name.remove_prefix(1);
    const int accidental = name.empty() ? 0 : AccidentalOf(name.front());
    if (accidental != 0) {
        name.remove_prefix(1);
    }
    int octave = 0;
    const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), octave);
    // The octave must use up the rest of the name, so "C4x" fails. from_chars takes a minus but no
    // plus.
    if (name.empty() || error != std::errc{} || end != name.data() + name.size() || octave < kLowestOctave ||
        octave > kHighestOctave) {
        return std::nullopt;
    }
    // A4 gives (4 + 1) * 12 + 9 = 69. An accidental may cross the octave: Cb4 is 59, the same as
    // B3.
    const int midi = (octave - kLowestOctave) * kSemitonesPerOctave + *semitone + accidental;
    // Valid parts can still leave the range: "Cb-1" gives -1 and "G#9" gives 128.
    if (midi < 0 || midi > kHighestMidiNote) {
        return std::nullopt;
    }
    return midi;
}

double NoteName::MidiToHertz(int midiNote) {
    // Twelve semitones double the frequency, so note 81 is 880 Hz.
    return kConcertAHertz * std::exp2(static_cast<double>(midiNote - kConcertA) / kSemitonesPerOctave);
}

}  // namespace sound_synth
