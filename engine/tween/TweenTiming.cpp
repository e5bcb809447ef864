/*
 * Maps a position in a loop to eased seconds.
 */
#include "engine/tween/TweenTiming.h"

namespace engine {

double TweenTiming::EasedTimeIn(int64_t loop, double positionInLoop) const {
    if (ease != Ease::Linear)
        return static_cast<double>(ProgressIn(loop, positionInLoop)) * m_duration;
    const double position = std::clamp(positionInLoop, 0.0, static_cast<double>(m_duration));
    // 0.5 s into round 1 of a 2 s yoyo gives 1.5.
    return IsBackward(loop) ? m_duration - position : position;
}

}  // namespace engine
