/*
 * Keeps the settings of a rigidbody and passes changes on to its Box2D-side body, which exists
 * between OnEnable() and OnDisable().
 */
#include "engine/physics/Rigidbody2D.h"

#include "engine/core/Transform.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/internal/RigidbodyBody.h"

namespace engine {

void Rigidbody2D::SetBodyType(RigidbodyType2D type) {
    if (type == m_bodyType)
        return;
    m_bodyType = type;
    if (m_body)
        m_body->ApplyBodyType();
}

Vector2 Rigidbody2D::velocity() const {
    return m_body ? m_body->Velocity() : m_velocity;
}

void Rigidbody2D::SetVelocity(Vector2 unitsPerSecond) {
    // Stored even while a body exists, though velocity() then answers from the body, whose speed
    // the solver may have changed.
    m_velocity = unitsPerSecond;
    if (m_body)
        m_body->SetVelocity(unitsPerSecond);
}

Vector2 Rigidbody2D::position() const {
    return m_body ? m_body->Position() : transform().position().xy();
}

void Rigidbody2D::OnEnable() {
    PhysicsWorld::Of(engine()).AddRigidbody(*this);
}

void Rigidbody2D::OnDisable() {
    if (m_body)
        PhysicsWorld::Of(engine()).RemoveRigidbody(*this);
}

}  // namespace engine
