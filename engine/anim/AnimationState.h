#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/anim/ClipEvent.h"
#include "engine/anim/TrackEntry.h"
#include "engine/core/Event.h"

namespace engine {

class ClipSource;

// Plays animations by name on numbered tracks; the highest track with an entry playing is
// the one shown. An animation the library lacks plays as an empty one that completes at
// once, so code waiting for its completion goes on.
//
// Events run synchronously inside Update, each entry's handlers before the state's. A
// handler may set, queue or clear animations; the track it changed goes on with the new
// entry at the next update.
class AnimationState final {
public:
    explicit AnimationState(ClipSource& clips);
    AnimationState(const AnimationState&) = delete;
    AnimationState& operator=(const AnimationState&) = delete;

    // Replaces what the track plays (the old entry ends) and drops what was queued on it.
    TrackEntry& SetAnimation(int track, std::string_view name, bool loop);
    // Queues after the track's last entry, to start once that one has played `delay` seconds
    // of its own time; a delay of 0 or less counts back from the end of its first pass. On an
    // empty track it starts after `delay` seconds of the state's time.
    TrackEntry& AddAnimation(int track, std::string_view name, bool loop, float delay);
    void ClearTrack(int track);
    void ClearTracks();
    // Null for an empty track.
    TrackEntry* GetCurrent(int track) const;
    // The entry whose frame is shown, or null.
    const TrackEntry* Shown() const;

    // Multiplies every track's time; negative counts as 0.
    float timeScale() const { return m_timeScale; }
    void SetTimeScale(float scale);

    Event<TrackEntry&>& onStart() { return m_onStart; }
    // At the end of every pass: each loop of a looping entry, once for another.
    Event<TrackEntry&>& onComplete() { return m_onComplete; }
    // When an entry is replaced, cleared, or followed by the next queued one.
    Event<TrackEntry&>& onEnd() { return m_onEnd; }
    Event<TrackEntry&, const ClipEvent&>& onEvent() { return m_onEvent; }

    void Update(float deltaSeconds);

private:
    struct Track {
        std::unique_ptr<TrackEntry> current;
        std::deque<std::unique_ptr<TrackEntry>> queue;
        uint64_t changes = 0;  // rises when a call replaces or clears the current entry
    };

    std::unique_ptr<TrackEntry> MakeEntry(int track, std::string_view name, bool loop);
    void UpdateTrack(Track& track, double seconds);
    // True when the queued entry is due; `seconds` is then what is left for it.
    bool Advance(Track& track, TrackEntry& entry, double& seconds, uint64_t changes);
    void Dispatch(TrackEntry& entry, const ClipPlayhead::Step& step);
    void StartNextQueued(Track& track);
    void End(std::unique_ptr<TrackEntry> entry);
    void DropQueue(Track& track);

    ClipSource& m_clips;
    std::map<int, Track> m_tracks;  // never erased from while updating
    // Ended entries, freed at the next update so references held by handlers stay valid.
    std::vector<std::unique_ptr<TrackEntry>> m_retired;
    float m_timeScale = 1.0f;
    Event<TrackEntry&> m_onStart;
    Event<TrackEntry&> m_onComplete;
    Event<TrackEntry&> m_onEnd;
    Event<TrackEntry&, const ClipEvent&> m_onEvent;
};

}  // namespace engine
