/*
 * Converts points between world space and the local space of a pose that has a position and a turn
 * but no scale, so lengths are the same in both.
 */
#include "engine/physics/internal/Pose2D.h"

#include <cmath>
#include <numbers>

#include "engine/core/Transform.h"

namespace engine {
namespace {

constexpr float kDegreesToRadians = std::numbers::pi_v<float> / 180.0f;

Vector2 Rotate(Vector2 v, float angle) {
    const float c = std::cos(angle);
    const float s = std::sin(angle);
    return {c * v.x - s * v.y, s * v.x + c * v.y};
}

}  // namespace

Pose2D Pose2D::Of(const Transform& transform) {
    return {transform.position().xy(), transform.eulerAngles().z * kDegreesToRadians};
}

Vector2 Pose2D::ToWorld(Vector2 local) const {
    return position + Rotate(local, angle);
}

Vector2 Pose2D::ToLocal(Vector2 world) const {
    // Undoes ToWorld in reverse order: the offset comes off first, then the turn.
    return Rotate(world - position, -angle);
}

}  // namespace engine
