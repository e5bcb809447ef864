/*
 * Turns seconds played into a round number and a position within it, then into eased progress.
 * FullDuration is the shared limit: at or beyond it the finished values are returned without
 * dividing, which also covers a zero duration.
 */
#include "engine/tween/TweenTiming.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

int64_t TweenTiming::LoopCount() const {
    if (duration <= 0.0f)
        return 1;
    return std::max(loops, 1);
}

double TweenTiming::FullDuration() const {
    if (IsEndless())
        return std::numeric_limits<double>::infinity();
    return static_cast<double>(duration) * static_cast<double>(LoopCount());
}

int64_t TweenTiming::LoopAt(double elapsed) const {
    // With 3 rounds of 2 s, elapsed 6 gives round 2, so ProgressAt sees position 2 and full
    // progress; the floor would give round 3 at position 0.
    if (elapsed >= FullDuration())
        return LoopCount() - 1;
    return static_cast<int64_t>(std::floor(elapsed / duration));
}

int64_t TweenTiming::CompletedLoopsAt(double elapsed) const {
    if (elapsed >= FullDuration())
        return LoopCount();
    return static_cast<int64_t>(std::floor(elapsed / duration));
}

float TweenTiming::ProgressAt(double elapsed) const {
    const int64_t loop = LoopAt(elapsed);
    return ProgressIn(loop, elapsed - static_cast<double>(loop) * duration);
}

float TweenTiming::ProgressIn(int64_t loop, double positionInLoop) const {
    float linear =
        duration > 0.0f ? static_cast<float>(std::clamp(positionInLoop / duration, 0.0, 1.0)) : 1.0f;
    // Mirrored before easing: a quarter into a backward round eases 0.75, retracing the forward
    // curve.
    if (IsBackward(loop))
        linear = 1.0f - linear;
    return EvaluateEase(ease, linear);
}

double TweenTiming::EasedTimeIn(int64_t loop, double positionInLoop) const {
    if (ease != Ease::Linear)
        return static_cast<double>(ProgressIn(loop, positionInLoop)) * duration;
    const double position = std::clamp(positionInLoop, 0.0, static_cast<double>(duration));
    return IsBackward(loop) ? duration - position : position;
}

}  // namespace engine
