#pragma once

#include "engine/core/Vector2.h"

namespace engine {

enum class PointerPhase {
    Down,
    Move,
    Up,
    Cancel,  // the system took the pointer away: like Up, but never a click
};

// One pointer happening as the platform reports it. The mouse is pointer 0; touch
// fingers are the other ids.
struct PointerInput {
    int id = 0;
    PointerPhase phase = PointerPhase::Move;
    Vector2 position;  // window pixels, origin top left, y down (as SDL reports them)
};

}  // namespace engine
