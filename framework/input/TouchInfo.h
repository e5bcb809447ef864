#pragma once

#include "engine/core/Vector2.h"

namespace framework {

// One frame of the tracked touch, in screen pixels (y up).
struct TouchInfo {
    // Below this squared distance (pixels²) between frames a touch has not moved.
    static constexpr float kMinMoveSqrDistance = 0.001f;

    engine::Vector2 currentPoint;
    engine::Vector2 previousPoint;
    bool isFirstPoint = false;
    engine::Vector2 firstPoint;
    bool isMoved = false;
};

}  // namespace framework
