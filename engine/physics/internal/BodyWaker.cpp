/*
 * Runs a box query over the world and wakes the body of each non-static fixture it reports, noting
 * its collider as restless.
 */
#include "engine/physics/internal/BodyWaker.h"

#include <box2d/b2_body.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_world.h>

#include "engine/physics/internal/Box2DMath.h"
#include "engine/physics/internal/ColliderBody.h"

namespace engine {

void BodyWaker::WakeBodiesOverlapping(const b2World& world, const Bounds2D& area) {
    BodyWaker waker;
    b2AABB box;
    box.lowerBound = ToB2(area.min);
    box.upperBound = ToB2(area.max);
    // Box2D compares padded boxes here, so a body slightly outside the area may be woken too.
    world.QueryAABB(&waker, box);
}

bool BodyWaker::ReportFixture(b2Fixture* fixture) {
    b2Body& body = *fixture->GetBody();
    if (body.GetType() != b2_staticBody) {
        body.SetAwake(true);
        ColliderBody::Of(*fixture).NoteWoken();
    }
    return true;  // keep looking
}

}  // namespace engine
