#pragma once

#include <memory>
#include <string>

#include "engine/anim/ClipEvent.h"
#include "engine/anim/ClipPlayhead.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"

namespace engine {

// One animation set or queued on a track of an AnimationState. Handles to it read null
// once it has ended (replaced, cleared, or followed by the next queued entry); a reference
// from SetAnimation stays usable until the state's next update.
class TrackEntry final : public Object {
public:
    TrackEntry(const TrackEntry&) = delete;
    TrackEntry& operator=(const TrackEntry&) = delete;

    const AnimationClip& clip() const { return *m_playhead.clip(); }
    const std::string& animationName() const { return m_playhead.clip()->name; }
    int trackIndex() const { return m_track; }
    bool loop() const { return m_playhead.loop(); }

    // Multiplies the state's time scale for this entry; negative counts as 0.
    float timeScale() const { return m_timeScale; }
    void SetTimeScale(float scale);

    // Seconds of this entry's own time played since it started.
    double trackTime() const { return m_playhead.time(); }
    // Seconds of one pass of its animation.
    double duration() const { return m_playhead.clip()->duration(); }
    int frame() const { return m_playhead.frame(); }
    // At least one pass has been played.
    bool IsComplete() const { return m_playhead.IsComplete(); }
    bool IsEnded() const { return m_ended; }

    // Raised before the state's own events of the same kind.
    Event<TrackEntry&>& onStart() { return m_onStart; }
    // At the end of every pass: each loop of a looping entry, once for another.
    Event<TrackEntry&>& onComplete() { return m_onComplete; }
    Event<TrackEntry&>& onEnd() { return m_onEnd; }
    Event<TrackEntry&, const ClipEvent&>& onEvent() { return m_onEvent; }

private:
    friend class AnimationState;

    TrackEntry(std::shared_ptr<const AnimationClip> clip, int track, bool loop);
    // Handles read null from here on; the memory stays until the state's next update.
    void Retire();

    ClipPlayhead m_playhead;
    int m_track;
    float m_timeScale = 1.0f;
    double m_delayLeft = 0.0;  // seconds of state time before an entry queued on an empty track starts
    double m_startsAt = 0.0;   // of the previous entry's track time, for a queued entry
    bool m_started = false;
    bool m_ended = false;
    Event<TrackEntry&> m_onStart;
    Event<TrackEntry&> m_onComplete;
    Event<TrackEntry&> m_onEnd;
    Event<TrackEntry&, const ClipEvent&> m_onEvent;
};

}  // namespace engine
