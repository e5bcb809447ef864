#pragma once

#include "engine/core/Vector2.h"

namespace engine {

enum class PointerPhase {
    Down,
    Move,
    Up,
    Cancel,  // the system took the pointer away: like Up, but never a click
};

// One pointer happening, as the input module reports it. The mouse is pointer 0;
// touch fingers are the other ids.
struct PointerInput {
    int id = 0;
    PointerPhase phase = PointerPhase::Move;
    Vector2 position;  // screen pixels: origin at the canvas's bottom-left corner, y up
};

}  // namespace engine
