/*
 * Turns chained build calls into edits of a sequence record that the TweenManager owns; the handle
 * itself supplies only the manager and an id. Layout calls go through Edit, and those placing a
 * tween first pass through AddTween, which has the manager adopt it.
 */
#include "engine/tween/Sequence.h"

#include "engine/core/Object.h"
#include "engine/tween/TweenManager.h"

namespace engine {

template <class Change>
void Sequence::Edit(Change change) {
    TweenManager* manager = Manager();
    TweenRecord* record = manager ? manager->EditableSequence(Id()) : nullptr;
    // With no manager or no editable record the change is dropped silently, and the caller's chain
    // carries on.
    if (!record)
        return;
    change(*manager, record->timeline);
    // The timing holds its own duration, so it must be refreshed after the timeline changes.
    record->timing.SetDuration(record->timeline.Duration());
}

template <class Place>
void Sequence::AddTween(const TweenHandle& tween, Place place) {
    Edit([&](TweenManager& manager, SequenceTimeline& timeline) {
        // Adoption comes first because it yields the length to place; a refused tween leaves the
        // timeline untouched.
        if (std::optional<float> length = manager.Adopt(Id(), tween))
            place(timeline, *length);
    });
}

Sequence& Sequence::Append(const TweenHandle& tween) {
    AddTween(tween, [&](SequenceTimeline& timeline, float length) {
        timeline.Insert(timeline.Duration(), tween.Id(), length);
    });
    return *this;
}

Sequence& Sequence::Prepend(const TweenHandle& tween) {
    AddTween(tween, [&](SequenceTimeline& timeline, float length) { timeline.Prepend(tween.Id(), length); });
    return *this;
}

Sequence& Sequence::Insert(float atSeconds, const TweenHandle& tween) {
    AddTween(tween, [&](SequenceTimeline& timeline, float length) {
        timeline.Insert(atSeconds, tween.Id(), length);
    });
    return *this;
}

Sequence& Sequence::Join(const TweenHandle& tween) {
    AddTween(tween, [&](SequenceTimeline& timeline, float length) {
        // After appending tweens of 2 and 3 seconds, this starts at 2, where Append would start at
        // 5.
        timeline.Insert(timeline.LastPlacement(), tween.Id(), length);
    });
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    Edit([&](TweenManager&, SequenceTimeline& timeline) { timeline.AppendInterval(seconds); });
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    Edit([&](TweenManager&, SequenceTimeline& timeline) {
        // Moving out of the captured parameter works because Edit runs the change at most once.
        timeline.InsertCallback(timeline.Duration(), std::move(callback));
    });
    return *this;
}

Sequence& Sequence::InsertCallback(float atSeconds, std::function<void()> callback) {
    Edit([&](TweenManager&, SequenceTimeline& timeline) {
        timeline.InsertCallback(atSeconds, std::move(callback));
    });
    return *this;
}

Sequence& Sequence::SetTarget(const Object& target) {
    if (TweenManager* manager = Manager())
        manager->SetTarget(Id(), target.Id());
    return *this;
}

}  // namespace engine
