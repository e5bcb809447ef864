#pragma once

#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Vector2.h"

namespace engine {

class RigidbodyBody;

enum class RigidbodyType2D {
    // Moved by its velocity and stopped by solid colliders; its position goes back to the transform.
    Dynamic,
    // Moved by its velocity and MovePosition only, through everything; it neither pushes nor is pushed.
    Kinematic,
};

// Moves its object under physics. The colliders of its object and of the children below it
// join its body, and colliders of one body never touch each other. There is no gravity and
// rotation is never simulated: the body turns only with its transform. Setting the
// transform moves the body there at the next step.
class Rigidbody2D final : public Component {
public:
    RigidbodyType2D bodyType() const { return m_bodyType; }
    void SetBodyType(RigidbodyType2D type);
    Vector2 velocity() const;  // units per second
    void SetVelocity(Vector2 unitsPerSecond);
    // World position of the body as of the last physics step.
    Vector2 position() const;
    // The body arrives at the next physics step; a dynamic one travels there and stops at
    // solid colliders on the way.
    void MovePosition(Vector2 position) { m_moveTarget = position; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;
    friend class RigidbodyBody;

    RigidbodyType2D m_bodyType = RigidbodyType2D::Dynamic;
    Vector2 m_velocity;  // the body's velocity while out of the world, and always for a kinematic one
    std::optional<Vector2> m_moveTarget;
    RigidbodyBody* m_body = nullptr;  // owned by the world; null while out of the world
};

}  // namespace engine
