#pragma once

// Internal: includes Box2D. Only the physics module's .cpp files include this.

#include <box2d/b2_world_callbacks.h>

#include "engine/physics/Bounds2D.h"

class b2World;

namespace engine {

// Box2D looks at a contact only while one of its bodies is awake and not static, and lets
// bodies at rest fall asleep. When a static body changes, this wakes the bodies it may have
// touched or may touch now, so their contacts are looked at in the next step.
class BodyWaker final : private b2QueryCallback {
public:
    static void WakeBodiesOverlapping(const b2World& world, const Bounds2D& area);

private:
    bool ReportFixture(b2Fixture* fixture) override;
};

}  // namespace engine
