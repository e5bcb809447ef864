#pragma once

#include <cstdint>
#include <variant>

#include "engine/core/Vector2.h"
#include "engine/input/GamepadButton.h"

namespace engine {

enum class PointerAction { Down, Move, Up, Cancel };

struct KeyEvent {
    int32_t keycode;
    bool down;
};
struct PointerEvent {
    int fingerId;
    PointerAction action;
    Vector2 position;  // screen pixels
};
struct MouseMoveEvent {
    Vector2 position;  // screen pixels
};
struct GamepadConnectionEvent {
    int pad;
    bool connected;
};
struct GamepadStickEvent {
    int pad;
    Vector2 value;  // -1..1 on each axis, y up
};
struct GamepadButtonEvent {
    int pad;
    GamepadButton button;
    bool down;
};

// What reaches Input between frames, from SDL or from a test.
using InputEvent = std::variant<KeyEvent, PointerEvent, MouseMoveEvent, GamepadConnectionEvent,
                                GamepadStickEvent, GamepadButtonEvent>;

}  // namespace engine
