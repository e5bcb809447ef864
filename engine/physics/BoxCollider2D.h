#pragma once

#include "engine/physics/Collider2D.h"

namespace engine {

// A rectangle, turned with its object; the object's x and y scale apply to its width and height.
class BoxCollider2D final : public Collider2D {
public:
    static constexpr Vector2 kDefaultSize{1.0f, 1.0f};  // units

    Vector2 size() const { return m_size; }
    void SetSize(Vector2 size);

    ColliderShape LocalShape() const override;

private:
    Vector2 m_size = kDefaultSize;
};

}  // namespace engine
