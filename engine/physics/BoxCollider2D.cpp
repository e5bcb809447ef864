/*
 * Keeps the unscaled size and notifies the base class after each change.
 */
#include "engine/physics/BoxCollider2D.h"

namespace engine {

void BoxCollider2D::SetSize(Vector2 size) {
    m_size = size;
    ShapeChanged();
}

ColliderShape BoxCollider2D::LocalShape() const {
    return BoxShape{offset(), m_size};
}

}  // namespace engine
