#pragma once

#include <cstdint>

namespace engine {

// The keys the engine and the game name; the values are SDL keycodes, so Input answers
// for any other key by its keycode too.
enum class Key : int32_t {
    Backspace = 8,
    Tab = 9,
    Return = 13,
    Escape = 27,
    Space = 32,
    A = 'a',
    D = 'd',
    S = 's',
    W = 'w',
    F3 = 0x4000003C,
    F11 = 0x40000044,
    F12 = 0x40000045,
    KeypadEnter = 0x40000058,
    LeftShift = 0x400000E1,
    RightShift = 0x400000E5,
    Right = 0x4000004F,
    Left = 0x40000050,
    Down = 0x40000051,
    Up = 0x40000052,
    AndroidBack = 0x4000010E,  // the system back button on Android
};

}  // namespace engine
