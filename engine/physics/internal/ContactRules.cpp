/*
 * Decides for Box2D which fixture pairs may have contacts, going from the cheapest general
 * exclusions to the rule for solid pairs.
 */
#include "engine/physics/internal/ContactRules.h"

#include <box2d/b2_fixture.h>

#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/physics/internal/ColliderBody.h"

namespace engine {

bool ContactRules::ShouldCollide(b2Fixture* a, b2Fixture* b) {
    const ColliderBody& first = ColliderBody::Of(*a);
    const ColliderBody& second = ColliderBody::Of(*b);
    if (&first.collider().gameObject() == &second.collider().gameObject())
        return false;
    if (!m_layers.Collides(first.layer(), second.layer()))
        return false;
    // Must come before the driven check: a trigger without a rigidbody is itself driven and would
    // be refused there.
    if (first.isTrigger() || second.isTrigger())
        return true;
    return !first.IsDriven() && !second.IsDriven();
}

}  // namespace engine
