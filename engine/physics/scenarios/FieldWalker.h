#pragma once

#include "engine/core/Component.h"
#include "engine/core/Vector2.h"

namespace engine {

// Walks its object by its transform every fixed step and turns back at the field's edges.
class FieldWalker final : public Component {
public:
    FieldWalker(Vector2 velocity, float fieldSize) : m_velocity(velocity), m_fieldSize(fieldSize) {}

protected:
    void FixedUpdate() override;

private:
    Vector2 m_velocity;  // units per second
    float m_fieldSize;   // units; the field spans 0..m_fieldSize on both axes
};

}  // namespace engine
