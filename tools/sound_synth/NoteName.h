#pragma once

#include <optional>
#include <string_view>

namespace sound_synth {

// Note names as musicians write them: a letter A to G, an optional sharp '#' or flat 'b',
// and an octave from -1 to 9 ("C4" is middle C, "A4" is 440 Hz, "A#3" equals "Bb3").
class NoteName final {
public:
    // The MIDI note number (0..127), or nothing for a malformed or out-of-range name.
    static std::optional<int> ToMidi(std::string_view name);
    static double MidiToHertz(int midiNote);
};

}  // namespace sound_synth
