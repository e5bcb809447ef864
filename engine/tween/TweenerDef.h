#pragma once

#include "engine/core/ObjectId.h"
#include "engine/tween/TweenAccessor.h"
#include "engine/tween/TweenValue.h"

namespace engine {

// What a new value tween animates. Timing, easing and callbacks are set on its handle.
struct TweenerDef {
    // The object the value belongs to; its destruction drops the tween silently.
    ObjectId target;
    TweenAccessor accessor;
    TweenValue endValue;
    float durationSeconds = 0.0f;
    // Rotations in shortest mode: each channel's change is cut to at most 180 (degrees).
    bool wrapAngles = false;
};

}  // namespace engine
