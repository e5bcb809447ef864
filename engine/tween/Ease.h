#pragma once

namespace engine {

// The classic easing curves. Tweens default to OutQuad; sequences to Linear.
// clang-format off: one easing family per line
enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};
// clang-format on

// Maps a linear progress in 0..1 to an eased one. Every curve maps 0 to 0 and 1 to 1
// exactly, so a tween lands exactly on its end value; back and elastic overshoot between.
float EvaluateEase(Ease ease, float progress);

}  // namespace engine
