#pragma once

#include <cstdint>
#include <functional>

#include "engine/tween/SequenceTimeline.h"
#include "engine/tween/TweenId.h"
#include "engine/tween/TweenPool.h"

namespace engine {

// Moves tweens and sequences through time and runs their callbacks. Call it only under
// a pool hold: a callback may kill the record it runs in, and the record must stay
// intact until the callback returns.
//
// A callback may kill or restart any tween. Playback of the tween that ran it then stops
// for this frame, which is why every step below answers whether to go on.
class TweenPlayer final {
public:
    explicit TweenPlayer(TweenPool& pool) : m_pool(pool) {}

    // Plays a top-level tween forwards: first its delay, then its loops.
    void Advance(TweenId id, float deltaSeconds);
    // Jumps to the end and completes; an endless tween has no end and is left alone.
    void Complete(TweenId id);
    // Back to the start values and the start of the delay.
    void Rewind(TweenId id);
    // Removes the tween (and a sequence's children) and runs its kill callback.
    void Kill(TweenId id);
    // Removes the top-level tween holding `id` without any callback: a target is gone.
    void Drop(TweenId id);
    bool IsTargetLost(TweenId id);

private:
    void MoveTo(TweenId id, double elapsed);
    bool Start(TweenId id);
    void CaptureValues(TweenRecord& record);
    bool RenderSequence(TweenId id, uint32_t playthrough, double from, double to);
    bool MoveTimeline(TweenId id, uint32_t playthrough, double position);
    bool MoveChild(const SequenceTimeline::Entry& entry, double timelinePosition);
    bool ApplyValue(TweenId id, const TweenValue& value);
    TweenValue ValueAt(const TweenRecord& record, double elapsed) const;
    double TimelinePositionAt(const TweenRecord& sequence, int64_t loop, double positionInLoop) const;
    bool RewindTree(TweenId id);
    bool RewindChildren(TweenId id);
    bool ReportLoops(TweenId id, uint32_t playthrough);
    // Rare (a loop ended this frame), so kept out of line: the common call stays cheap.
    [[gnu::cold]] bool ReportNewLoops(TweenId id, uint32_t playthrough, int64_t completed);
    void Finish(TweenId id, uint32_t playthrough);
    void ReleaseTree(TweenId id);
    bool Fire(TweenId id, uint32_t playthrough, const std::function<void()>& callback);
    bool Continues(TweenId id, uint32_t playthrough) const;

    TweenPool& m_pool;
};

}  // namespace engine
