/*
 * Unrolls tracks, sequence entries, repeats and steps into one flat list of notes. The constructor
 * does all of it, track after track, so the notes are grouped by track and not sorted by time.
 * Each track starts again at beat 0, and the furthest beat reached by one of them becomes the
 * length of the piece.
 */
#include "tools/sound_synth/Sequencer.h"

#include <algorithm>

#include "tools/sound_synth/AudioFormat.h"
#include "tools/sound_synth/NoiseGenerator.h"
#include "tools/sound_synth/NoteName.h"

namespace sound_synth {

Sequencer::Sequencer(const MusicRecipe& music, std::uint32_t seed) : m_music(music) {
    for (std::size_t index = 0; index < music.tracks.size(); ++index) {
        LayOutTrack(music.tracks[index], NoiseGenerator::Derive(seed, static_cast<std::uint32_t>(index)));
    }
}

std::size_t Sequencer::LengthInSamples() const {
    if (m_music.loop) {
        return BeatToSample(m_lengthInBeats, m_music.tempo);
    }
    std::size_t end = 0;
    for (const ScheduledNote& scheduled : m_notes) {
        // This voice is built only to ask when its last layer falls silent.
        const double seconds = Voice(scheduled.instrument->layers, scheduled.note).EndSeconds();
        end = std::max(end, scheduled.startSample + SecondsToSamples(seconds));
    }
    return end;
}

std::size_t Sequencer::BeatToSample(double beat, double tempo) {
    return SecondsToSamples(beat * SecondsPerBeat(tempo));
}

void Sequencer::LayOutTrack(const TrackRecipe& track, std::uint32_t trackSeed) {
    double beat = 0.0;
    for (const SequenceEntry& entry : track.sequence) {
        const std::vector<PatternStep>& pattern = m_music.patterns.at(entry.pattern);
        for (int round = 0; round < entry.repeat; ++round) {
            for (const PatternStep& step : pattern) {
                AddStep(step, beat, track.transpose + entry.transpose, track, trackSeed);
                // Advances for rests as well, although AddStep adds no notes for them.
                beat += step.beats;
            }
        }
    }
    m_lengthInBeats = std::max(m_lengthInBeats, beat);
}

void Sequencer::AddStep(const PatternStep& step, double beat, int transpose, const TrackRecipe& track,
                        std::uint32_t trackSeed) {
    const InstrumentRecipe& instrument = m_music.instruments.at(track.instrument);
    for (const int midiNote : step.midiNotes) {
        ScheduledNote scheduled;
        scheduled.startSample = BeatToSample(beat, m_music.tempo);
        scheduled.instrument = &instrument;
        scheduled.note.frequency = NoteName::MidiToHertz(midiNote + transpose);
        // At 120 beats per minute, a 1-beat step with gate 0.5 is held for 0.25 s; the next step
        // still starts after 0.5 s.
        scheduled.note.gateSeconds = step.beats * SecondsPerBeat(m_music.tempo) * instrument.gate;
        scheduled.note.gain = track.gain;
        // The running note count is the salt, so notes of one chord get different ones.
        scheduled.note.seed = NoiseGenerator::Derive(trackSeed, static_cast<std::uint32_t>(m_notes.size()));
        m_notes.push_back(scheduled);
    }
}

}  // namespace sound_synth
