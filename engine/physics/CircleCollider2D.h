#pragma once

#include "engine/physics/Collider2D.h"

namespace engine {

// A circle; the larger of the object's x and y scale applies to its radius.
class CircleCollider2D final : public Collider2D {
public:
    static constexpr float kDefaultRadius = 0.5f;  // units

    float radius() const { return m_radius; }
    void SetRadius(float radius);

    ColliderShape LocalShape() const override;

private:
    float m_radius = kDefaultRadius;
};

}  // namespace engine
