/*
 * Turns elapsed time into values, loop reports and callbacks. MoveTo is the core: it starts the
 * record if needed, writes a tween's value or moves a sequence's timeline, then fires onUpdate,
 * the loop callbacks and the completion in that order. A sequence reaches its children through
 * MoveChild, which calls MoveTo again, so nesting is plain recursion. Steps that can end playback
 * answer whether the same playthrough is still running, and a false answer must be passed up at
 * once, because a callback or a lost target has ended it.
 */
#include "engine/tween/TweenPlayer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/ObjectRegistry.h"

namespace engine {
namespace {

constexpr float kFullTurnDegrees = 360.0f;

bool IsGone(ObjectId target) {
    return !target.IsNull() && ObjectRegistry::Resolve(target) == nullptr;
}

// Looks the target up only when something was released since it was last seen.
bool IsGone(TweenRecord& record) {
    const uint64_t releases = ObjectRegistry::ReleaseCount();
    if (record.targetSeenAt == releases)
        return false;
    if (IsGone(record.target))
        return true;
    record.targetSeenAt = releases;
    return false;
}

// The same turn, as a change of at most half a turn either way.
TweenValue ShortestTurn(const TweenValue& change) {
    TweenValue wrapped = change;
    // 270 becomes -90 and -340 becomes 20; a change of 100 stays as it is.
    for (float& degrees : wrapped.channels)
        degrees -= kFullTurnDegrees * std::round(degrees / kFullTurnDegrees);
    return wrapped;
}

bool Crosses(float at, double from, double to) {
    return to >= from ? (from < at && at <= to) : (to <= at && at < from);
}

}  // namespace

void TweenPlayer::Advance(TweenId id, float deltaSeconds) {
    TweenRecord& record = m_pool.At(id.index);
    double delta = deltaSeconds;
    if (record.delayElapsed < record.delay) {
        record.delayElapsed += deltaSeconds;
        if (record.delayElapsed < record.delay)
            return;
        // The time left over after the delay goes into the tween: with a delay of 0.5, 0.4 already
        // waited and a step of 0.3, it moves by 0.2.
        delta = record.delayElapsed - record.delay;
        record.delayElapsed = record.delay;
    }
    MoveTo(id, record.elapsed + delta);
}

void TweenPlayer::Complete(TweenId id) {
    TweenRecord& record = m_pool.At(id.index);
    if (record.timing.IsEndless() || record.complete)
        return;
    record.delayElapsed = record.delay;
    MoveTo(id, record.timing.FullDuration());
}

void TweenPlayer::Rewind(TweenId id) {
    if (RewindTree(id))
        m_pool.At(id.index).delayElapsed = 0.0f;
}

void TweenPlayer::Kill(TweenId id) {
    const TweenRecord& record = m_pool.At(id.index);
    // Released before the callback runs: inside onKill the handle already reads as inactive, and
    // another Kill on it finds nothing, so the callback cannot run twice.
    ReleaseTree(id);
    // Still intact: the pool clears released records only once no hold is open.
    if (record.onKill)
        record.onKill();
}

void TweenPlayer::Drop(TweenId id) {
    while (const TweenRecord* record = m_pool.Find(id)) {
        if (record->IsTopLevel())
            break;
        id = record->parent;
    }
    ReleaseTree(id);
}

bool TweenPlayer::IsTargetLost(TweenId id) {
    TweenRecord* record = m_pool.Find(id);
    if (!record)
        return false;
    if (IsGone(*record))
        return true;
    return std::any_of(
        record->timeline.Entries().begin(), record->timeline.Entries().end(),
        [this](const SequenceTimeline::Entry& e) { return !e.IsCallback() && IsTargetLost(e.tween); });
}

void TweenPlayer::MoveTo(TweenId id, double elapsed) {
    TweenRecord& record = m_pool.At(id.index);
    if (!record.started && !Start(id))
        return;
    const uint32_t playthrough = record.playthrough;
    const double from = record.elapsed;
    const double to = std::clamp(elapsed, 0.0, record.timing.FullDuration());
    record.elapsed = to;
    const bool rendered = record.IsSequence() ? RenderSequence(id, playthrough, from, to)
                                              : ApplyValue(id, ValueAt(record, to));
    if (!rendered || !Fire(id, playthrough, record.onUpdate) || !ReportLoops(id, playthrough))
        return;
    if (to < record.timing.FullDuration()) {
        record.complete = false;
    } else if (!record.complete) {
        Finish(id, playthrough);
    }
}

bool TweenPlayer::Start(TweenId id) {
    TweenRecord& record = m_pool.At(id.index);
    // Set before onStart runs, so that callback can no longer change the delay, the loops or the
    // from and relative flags. A rewind leaves it set: the captured values are reused and onStart
    // does not fire again.
    record.started = true;
    if (!record.IsSequence()) {
        if (IsGone(record)) {
            Drop(id);
            return false;
        }
        CaptureValues(record);
    }
    return Fire(id, record.playthrough, record.onStart);
}

// With 3 found on the target and 10 given, the tween plays 3 to 10, or 3 to 13 when relative.
// `from` swaps the ends, giving 10 to 3, or 13 to 3 with both.
void TweenPlayer::CaptureValues(TweenRecord& record) {
    const TweenValue current = record.accessor.get();
    const TweenValue given = record.relative ? current + record.givenValue : record.givenValue;
    record.startValue = record.from ? given : current;
    record.endValue = record.from ? current : given;
    // A relative turn is meant literally: "by 720" spins twice. Otherwise the start moves
    // by whole turns, which looks the same, so that the tween lands on the angles asked for.
    if (record.wrapAngles && !record.relative) {
        // Going from 350 to 10, the change of -340 wraps to 20, so the start becomes -10 and the
        // turn covers 20 degrees upwards.
        record.startValue = record.endValue - ShortestTurn(record.endValue - record.startValue);
    }
}

TweenValue TweenPlayer::ValueAt(const TweenRecord& record, double elapsed) const {
    const TweenTiming& timing = record.timing;
    const int64_t loop = timing.LoopAt(elapsed);
    const float progress = timing.ProgressIn(loop, elapsed - static_cast<double>(loop) * timing.duration());
    if (timing.loopType() != LoopType::Incremental || loop == 0) {
        return TweenValue::Lerp(record.startValue, record.endValue, progress);
    }
    // Each loop begins where the one before it ended: 0 to 10 plays as 20 to 30 in loop 2.
    const TweenValue offset = (record.endValue - record.startValue) * static_cast<float>(loop);
    return TweenValue::Lerp(record.startValue + offset, record.endValue + offset, progress);
}

bool TweenPlayer::ApplyValue(TweenId id, const TweenValue& value) {
    TweenRecord& record = m_pool.At(id.index);
    if (IsGone(record)) {
        Drop(id);
        return false;
    }
    record.accessor.set(value);
    return true;
}

bool TweenPlayer::RenderSequence(TweenId id, uint32_t playthrough, double from, double to) {
    TweenRecord& sequence = m_pool.At(id.index);
    const TweenTiming& timing = sequence.timing;
    const int64_t lastLoop = timing.LoopAt(to);
    const double lastPosition = to - static_cast<double>(lastLoop) * timing.duration();
    // Backwards only inside a yoyo parent: jump straight there rather than replay each loop.
    if (to < from)
        return MoveTimeline(id, playthrough, TimelinePositionAt(sequence, lastLoop, lastPosition));
    const int64_t firstLoop = timing.LoopAt(from);
    // A long frame passes through every loop in between, so that their callbacks are not missed.
    // With a 2 second Restart timeline, moving from 1.5 to 4.5 finishes loop 0, rewinds and plays
    // all of loop 1, then rewinds and stops at 0.5 in loop 2.
    for (int64_t loop = firstLoop; loop <= lastLoop; ++loop) {
        if (loop != firstLoop && timing.loopType() != LoopType::Yoyo) {
            if (!RewindChildren(id))
                return false;
            // Without this the step into the new loop would count as a move backwards from the old
            // loop's end.
            sequence.timelinePosition = TweenRecord::kBeforeStart;
        }
        const double position = loop == lastLoop ? lastPosition : timing.duration();
        if (!MoveTimeline(id, playthrough, TimelinePositionAt(sequence, loop, position)))
            return false;
    }
    return true;
}

double TweenPlayer::TimelinePositionAt(const TweenRecord& sequence, int64_t loop,
                                       double positionInLoop) const {
    // The sequence's loop is its timeline, so an eased time is a timeline position.
    const double length = sequence.timeline.Duration();
    return std::clamp(sequence.timing.EasedTimeIn(loop, positionInLoop), 0.0, length);
}

inline bool TweenPlayer::MoveChild(const SequenceTimeline::Entry& entry, double timelinePosition) {
    const TweenRecord& child = m_pool.At(entry.tween.index);
    const double local = timelinePosition - entry.start - child.delay;
    if (local < 0.0) {
        // Not reached yet: a child still at its start is left alone, while one that has moved or
        // completed is rewound, as when the timeline runs backwards past it.
        const bool atStart = !child.started || (child.elapsed == 0.0 && !child.complete);
        return atStart || RewindTree(entry.tween);
    }
    const double full = child.timing.FullDuration();
    const double target = std::min(local, full);
    // Skips children that have nothing to do, so their onUpdate stays quiet. Comparing `complete`
    // too lets a rewound child of zero length, whose elapsed time is already 0, finish again.
    const bool alreadyThere = child.started && child.elapsed == target && child.complete == (target >= full);
    if (!alreadyThere)
        MoveTo(entry.tween, target);
    return true;
}

bool TweenPlayer::MoveTimeline(TweenId id, uint32_t playthrough, double position) {
    TweenRecord& sequence = m_pool.At(id.index);
    const double previous = sequence.timelinePosition;
    // Stored before the callbacks run, so a restart from one of them resets it for good and is not
    // overwritten here.
    sequence.timelinePosition = position;
    // Later entries first when going backwards, so the earliest tween of a target wins.
    const bool forward = position >= previous;
    const std::vector<SequenceTimeline::Entry>& entries = sequence.timeline.Entries();
    const size_t count = entries.size();
    for (size_t i = 0; i < count; ++i) {
        const SequenceTimeline::Entry& entry = entries[forward ? i : count - 1 - i];
        if (entry.IsCallback()) {
            if (Crosses(entry.start, previous, position) && !Fire(id, playthrough, entry.callback))
                return false;
        } else if (!MoveChild(entry, position) || !Continues(id, playthrough)) {
            return false;
        }
    }
    return true;
}

bool TweenPlayer::RewindTree(TweenId id) {
    TweenRecord& record = m_pool.At(id.index);
    // Ends the running playthrough: steps further up the call stack that hold the old number stop
    // at their next check.
    ++record.playthrough;
    if (record.started) {
        const bool rewound = record.IsSequence() ? RewindChildren(id) : ApplyValue(id, record.startValue);
        if (!rewound)
            return false;
    }
    record.elapsed = 0.0;
    record.completedLoops = 0;
    record.complete = false;
    record.timelinePosition = TweenRecord::kBeforeStart;
    return true;
}

bool TweenPlayer::RewindChildren(TweenId id) {
    const std::vector<SequenceTimeline::Entry>& entries = m_pool.At(id.index).timeline.Entries();
    // Latest first, so a target tweened twice ends at its first tween's start value.
    for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry) {
        if (!entry->IsCallback() && !RewindTree(entry->tween))
            return false;
    }
    return true;
}

bool TweenPlayer::ReportLoops(TweenId id, uint32_t playthrough) {
    TweenRecord& record = m_pool.At(id.index);
    const int64_t completed = record.timing.CompletedLoopsAt(record.elapsed);
    // Moving backwards lowers the count silently, so those loops are reported again when they are
    // replayed.
    if (completed < record.completedLoops)
        record.completedLoops = completed;
    return record.completedLoops == completed || ReportNewLoops(id, playthrough, completed);
}

bool TweenPlayer::ReportNewLoops(TweenId id, uint32_t playthrough, int64_t completed) {
    TweenRecord& record = m_pool.At(id.index);
    while (record.completedLoops < completed) {
        // Counted before the callback: a jump from 1 completed loop to 4 fires three times, and a
        // restart in the callback sets the count to 0, which must stand.
        ++record.completedLoops;
        if (!Fire(id, playthrough, record.onStepComplete))
            return false;
    }
    return true;
}

void TweenPlayer::Finish(TweenId id, uint32_t playthrough) {
    TweenRecord& record = m_pool.At(id.index);
    record.complete = true;
    // A restart in onComplete makes Fire answer false and so spares the tween. Children are kept
    // for rewinds and further loops; they go with their sequence.
    if (Fire(id, playthrough, record.onComplete) && record.autoKill && record.IsTopLevel())
        Kill(id);
}

void TweenPlayer::ReleaseTree(TweenId id) {
    const TweenRecord* record = m_pool.Find(id);
    if (!record)
        return;
    m_pool.Release(id);
    for (const SequenceTimeline::Entry& entry : record->timeline.Entries()) {
        if (!entry.IsCallback())
            ReleaseTree(entry.tween);
    }
}

bool TweenPlayer::Fire(TweenId id, uint32_t playthrough, const std::function<void()>& callback) {
    if (callback)
        callback();
    return Continues(id, playthrough);
}

// The id alone would miss a restart, which keeps the record: a playthrough noted as 3 no longer
// matches once the rewind makes it 4.
bool TweenPlayer::Continues(TweenId id, uint32_t playthrough) const {
    const TweenRecord* record = m_pool.Find(id);
    return record && record->playthrough == playthrough;
}

}  // namespace engine
