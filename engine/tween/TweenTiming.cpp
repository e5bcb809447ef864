#include "engine/tween/TweenTiming.h"

namespace engine {

float TweenTiming::ProgressIn(int64_t loop, double positionInLoop) const {
    float linear =
        duration > 0.0f ? static_cast<float>(std::clamp(positionInLoop / duration, 0.0, 1.0)) : 1.0f;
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
