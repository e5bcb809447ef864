/*
 * Ties a collider's settings to its body in the physics world. Enabling adds the collider and
 * disabling removes it; without a body, setters only store their values and queries return empty
 * results.
 */
#include "engine/physics/Collider2D.h"

#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/internal/ColliderBody.h"
#include "engine/physics/internal/RigidbodyBody.h"

namespace engine {

void Collider2D::SetOffset(Vector2 offset) {
    m_offset = offset;
    ShapeChanged();
}

void Collider2D::SetIsTrigger(bool isTrigger) {
    // Setting the same value again must not rebuild, because that would end and restart the
    // contacts.
    if (isTrigger == m_isTrigger)
        return;
    m_isTrigger = isTrigger;
    if (m_body)
        PhysicsWorld::Of(engine()).RebuildCollider(*this);
}

Rigidbody2D* Collider2D::attachedRigidbody() const {
    return m_body && m_body->rigidbody() ? &m_body->rigidbody()->rigidbody() : nullptr;
}

Bounds2D Collider2D::bounds() const {
    return m_body ? m_body->Bounds() : Bounds2D{};
}

bool Collider2D::OverlapPoint(Vector2 worldPoint) const {
    return m_body && m_body->OverlapPoint(worldPoint);
}

void Collider2D::OnEnable() {
    PhysicsWorld::Of(engine()).AddCollider(*this);
}

void Collider2D::OnDisable() {
    if (m_body)
        PhysicsWorld::Of(engine()).RemoveCollider(*this);
}

// An offset or size change only syncs the existing body, unlike a trigger change.
void Collider2D::ShapeChanged() {
    if (m_body)
        m_body->Sync();
}

}  // namespace engine
