#pragma once

#include "engine/core/Vector2.h"

namespace engine {

class Transform;

// A place and a turn in the plane: world units, radians counter-clockwise.
struct Pose2D {
    Vector2 position;
    float angle = 0.0f;

    // The world pose of a transform: its position and z rotation.
    static Pose2D Of(const Transform& transform);

    Vector2 ToWorld(Vector2 local) const;
    Vector2 ToLocal(Vector2 world) const;
    // `other` seen from this pose.
    Pose2D ToLocal(const Pose2D& other) const { return {ToLocal(other.position), other.angle - angle}; }

    bool operator==(const Pose2D&) const = default;
};

}  // namespace engine
