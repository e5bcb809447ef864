#pragma once

// Internal: includes Box2D. Only the physics module's .cpp files include this.

#include <box2d/b2_world_callbacks.h>

namespace engine {

class PhysicsLayers;

// Which pairs of fixtures Box2D may make contacts for. Box2D asks while it steps, so this
// only reads.
class ContactRules final : public b2ContactFilter {
public:
    explicit ContactRules(const PhysicsLayers& layers) : m_layers(layers) {}

    // Colliders of different objects on layers that touch; two solid colliders only when
    // neither is put in place by its transform, since such a body must not push or be pushed.
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;

private:
    const PhysicsLayers& m_layers;
};

}  // namespace engine
