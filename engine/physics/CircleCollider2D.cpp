/*
 * Keeps the unscaled radius and notifies the base class after each change.
 */
#include "engine/physics/CircleCollider2D.h"

namespace engine {

void CircleCollider2D::SetRadius(float radius) {
    m_radius = radius;
    ShapeChanged();
}

ColliderShape CircleCollider2D::LocalShape() const {
    return CircleShape{offset(), m_radius};
}

}  // namespace engine
