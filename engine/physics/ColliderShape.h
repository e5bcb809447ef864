#pragma once

#include <variant>

#include "engine/core/Vector2.h"

namespace engine {

// Shapes in the units of the frame they are given in: a collider states its shape in its
// object's local space before scale; the world places it on a body.
struct CircleShape {
    Vector2 center;
    float radius = 0.0f;

    bool operator==(const CircleShape&) const = default;
};

struct BoxShape {
    Vector2 center;
    Vector2 size;        // full width and height
    float angle = 0.0f;  // radians, counter-clockwise about the center

    bool operator==(const BoxShape&) const = default;
};

using ColliderShape = std::variant<CircleShape, BoxShape>;

}  // namespace engine
