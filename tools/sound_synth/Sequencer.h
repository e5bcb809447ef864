#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "tools/sound_synth/SoundRecipe.h"
#include "tools/sound_synth/Voice.h"

namespace sound_synth {

// One note of a piece, placed on the sample grid.
struct ScheduledNote final {
    std::size_t startSample = 0;
    const InstrumentRecipe* instrument = nullptr;
    NoteOn note;
};

// Lays the tracks of a piece out as notes. Beats are summed exactly and only turned into
// samples per note, so a long loop never drifts off the beat. The notes point into `music`,
// which must outlive the sequencer.
class Sequencer final {
public:
    Sequencer(const MusicRecipe& music, std::uint32_t seed);

    const std::vector<ScheduledNote>& Notes() const { return m_notes; }
    // A loop's length is its longest track; other music lasts until its last tail ends.
    std::size_t LengthInSamples() const;
    double LengthInBeats() const { return m_lengthInBeats; }

    static std::size_t BeatToSample(double beat, double tempo);

private:
    void LayOutTrack(const TrackRecipe& track, std::uint32_t trackSeed);
    void AddStep(const PatternStep& step, double beat, int transpose, const TrackRecipe& track,
                 std::uint32_t trackSeed);

    const MusicRecipe& m_music;
    std::vector<ScheduledNote> m_notes;
    double m_lengthInBeats = 0.0;
};

}  // namespace sound_synth
