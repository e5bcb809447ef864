#pragma once

namespace engine {

// How a rotation tween reads its end angles (Euler degrees).
enum class RotateMode {
    Shortest,   // each axis turns the short way round, at most 180 degrees
    Beyond360,  // the angles are taken literally: 0 to 720 turns twice
};

}  // namespace engine
