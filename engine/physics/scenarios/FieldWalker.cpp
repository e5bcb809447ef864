#include "engine/physics/scenarios/FieldWalker.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace engine {
namespace {

// Turns the velocity back along an axis that has left 0..size.
float Bounce(float position, float velocity, float size) {
    if ((position < 0.0f && velocity < 0.0f) || (position > size && velocity > 0.0f))
        return -velocity;
    return velocity;
}

}  // namespace

void FieldWalker::FixedUpdate() {
    Vector3 position = transform().position();
    position += Vector3(m_velocity * time().deltaTime());
    m_velocity = {Bounce(position.x, m_velocity.x, m_fieldSize),
                  Bounce(position.y, m_velocity.y, m_fieldSize)};
    transform().SetPosition(position);
}

}  // namespace engine
