/*
 * Checks note names against MIDI numbers, and MIDI numbers against frequencies in equal
 * temperament.
 */
#include "tools/sound_synth/NoteName.h"

#include <gtest/gtest.h>

namespace sound_synth {
namespace {

// The number is 12 * (octave + 1) plus the semitone within the octave: A#3 gives 48 + 10 = 58, the
// same as Bb3. Cb4 counts from C4, so it lands on 59, which is B3. C-1 and G9 are the ends of the
// range 0 to 127.
TEST(NoteName, ReadsLettersAccidentalsAndOctaves) {
    const struct {
        const char* name;
        int midi;
    } cases[] = {
        {"C4", 60}, {"A4", 69}, {"A#3", 58}, {"Bb3", 58}, {"C-1", 0}, {"G9", 127}, {"B3", 59}, {"Cb4", 59},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(NoteName::ToMidi(c.name), c.midi) << c.name;
    }
}

// G#9 would be 128 and C-2 would be -12, just outside the range; the long octave also does not fit
// an int.
TEST(NoteName, RefusesMalformedAndOutOfRangeNames) {
    for (const char* name :
         {"", "H4", "c4", "C", "C#", "C4.5", "C 4", "A10", "G#9", "C-2", "C99999999999", "#4"}) {
        EXPECT_FALSE(NoteName::ToMidi(name).has_value()) << '"' << name << '"';
    }
}

TEST(NoteName, TunesToConcertA) {
    EXPECT_DOUBLE_EQ(NoteName::MidiToHertz(69), 440.0);
    EXPECT_DOUBLE_EQ(NoteName::MidiToHertz(81), 880.0);
    EXPECT_NEAR(NoteName::MidiToHertz(60), 261.6256, 1e-4);
}

}  // namespace
}  // namespace sound_synth
