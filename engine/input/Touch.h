#pragma once

#include "engine/core/Vector2.h"

namespace engine {

// Began and Ended (or Canceled) each last exactly one frame; in between a finger is
// Moved in frames where it moved and Stationary in the others.
enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// One finger (the mouse is finger 0). Positions are screen pixels: origin at the canvas's
// bottom-left corner, y up.
struct Touch {
    int fingerId = 0;
    Vector2 position;
    Vector2 deltaPosition;  // since the last frame
    TouchPhase phase = TouchPhase::Began;
};

}  // namespace engine
