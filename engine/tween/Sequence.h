#pragma once

#include <functional>

#include "engine/tween/TweenHandle.h"

namespace engine {

class Object;
class SequenceTimeline;

// A handle to a sequence: tweens and callbacks laid out on one timeline, played, looped
// and killed as one. Build it before it starts (in the frame it was created); a tween
// added to it must be fresh (not started, in no other sequence) and then belongs to it.
// Each tween takes its start values when the timeline reaches it, and keeps them: a
// sequence kept alive (SetAutoKill(false)) replays from those values on Restart.
// Callbacks run whenever the playhead passes them, backwards too (yoyo loops). The
// sequence's clock (SetUnscaledTime) drives every tween in it; their own is ignored.
class Sequence final : public TweenHandle {
public:
    Sequence() = default;

    // At the current end.
    Sequence& Append(const TweenHandle& tween);
    // At 0, moving everything else later by the tween's length.
    Sequence& Prepend(const TweenHandle& tween);
    Sequence& Insert(float atSeconds, const TweenHandle& tween);
    // Alongside the last tween, callback or interval added.
    Sequence& Join(const TweenHandle& tween);
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> callback);
    Sequence& InsertCallback(float atSeconds, std::function<void()> callback);
    // Binds the sequence to an object: KillTweensOf(target) finds it, and the target's
    // destruction drops it. A sequence is dropped anyway once a tween in it loses its target.
    Sequence& SetTarget(const Object& target);

private:
    friend class TweenManager;
    Sequence(TweenManager& manager, TweenId id) : TweenHandle(manager, id) {}

    template <class Change>
    void Edit(Change change);
    template <class Place>
    void AddTween(const TweenHandle& tween, Place place);
};

}  // namespace engine
