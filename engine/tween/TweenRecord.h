#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/ObjectId.h"
#include "engine/tween/SequenceTimeline.h"
#include "engine/tween/TweenAccessor.h"
#include "engine/tween/TweenId.h"
#include "engine/tween/TweenTiming.h"
#include "engine/tween/TweenValue.h"

namespace engine {

enum class TweenKind : uint8_t { Tweener, Sequence };

// One slot of the tween pool: a value tween or a sequence, its settings and where it is
// in its playback. Internal to the tween module; handles are the public face.
struct TweenRecord {
    // Sequences remember that their playhead has not yet reached time 0.
    static constexpr double kBeforeStart = -1.0;
    static constexpr uint64_t kTargetNeverSeen = UINT64_MAX;

    // Identity.
    uint32_t generation = 1;
    bool inUse = false;
    TweenKind kind = TweenKind::Tweener;
    TweenId parent;                // the sequence that owns it, null at top level
    uint64_t createdInUpdate = 0;  // the manager's update count when it was created
    ObjectId target;               // null: bound to nothing
    // The registry's release count when the target was last found alive: while nothing
    // was released since, it still stands and need not be looked up again.
    uint64_t targetSeenAt = kTargetNeverSeen;

    // Settings.
    TweenTiming timing;
    float delay = 0.0f;
    bool unscaledTime = false;
    bool autoKill = true;
    bool relative = false;
    bool from = false;
    bool wrapAngles = false;

    // Playback.
    float delayElapsed = 0.0f;
    double elapsed = 0.0;  // seconds played after the delay, loops included
    int64_t completedLoops = 0;
    bool started = false;
    bool playing = true;
    bool complete = false;
    // Rises on every rewind, so playback cut short by a restart in a callback notices.
    uint32_t playthrough = 0;

    // Value tweens.
    TweenAccessor accessor;
    TweenValue givenValue;  // the end value as the caller gave it
    TweenValue startValue;  // the two below are taken when the tween starts
    TweenValue endValue;

    // Sequences.
    SequenceTimeline timeline;
    double timelinePosition = kBeforeStart;

    std::function<void()> onStart;
    std::function<void()> onUpdate;
    std::function<void()> onStepComplete;
    std::function<void()> onComplete;
    std::function<void()> onKill;

    bool IsTopLevel() const { return parent.IsNull(); }
    bool IsSequence() const { return kind == TweenKind::Sequence; }
    // Delay plus every loop, as a sequence lays it out.
    double TotalLength() const { return delay + timing.FullDuration(); }
};

}  // namespace engine
