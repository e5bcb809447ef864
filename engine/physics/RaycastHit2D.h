#pragma once

#include "engine/core/Vector2.h"

namespace engine {

class Collider2D;

// Where a ray met a collider. No hit has a null collider. The collider pointer is good for
// the current frame only; keep a Handle to hold on to it.
struct RaycastHit2D {
    Collider2D* collider = nullptr;
    Vector2 point;          // world units
    Vector2 normal;         // unit length, pointing out of the collider
    float distance = 0.0f;  // world units from the ray's origin
    float fraction = 0.0f;  // distance over the ray's length

    explicit operator bool() const { return collider != nullptr; }
};

}  // namespace engine
