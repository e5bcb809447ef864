/*
 * Finds the colliders at a point or in a disc in two stages: Box2D reports fixtures whose bounds
 * meet a box around the area, then each is checked against the filter and its exact shape. Each
 * call uses a temporary query object that gathers the results and sorts them by serial.
 */
#include "engine/physics/internal/OverlapQuery.h"

#include <box2d/b2_circle_shape.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_world.h>

#include <algorithm>

#include "engine/physics/internal/Box2DMath.h"
#include "engine/physics/internal/ColliderBody.h"

namespace engine {

std::vector<ColliderBody*> OverlapQuery::AtPoint(const b2World& world, Vector2 point, QueryFilter filter) {
    return OverlapQuery(Test::Point, point, 0.0f, filter).Run(world);
}

std::vector<ColliderBody*> OverlapQuery::InCircle(const b2World& world, Vector2 center, float radius,
                                                  QueryFilter filter) {
    return OverlapQuery(Test::Circle, center, std::max(radius, 0.0f), filter).Run(world);
}

OverlapQuery::OverlapQuery(Test test, Vector2 center, float radius, QueryFilter filter)
    : m_test(test), m_center(center), m_radius(radius), m_filter(filter) {}

std::vector<ColliderBody*> OverlapQuery::Run(const b2World& world) {
    b2AABB box;
    box.lowerBound = ToB2(m_center - Vector2{m_radius, m_radius});
    box.upperBound = ToB2(m_center + Vector2{m_radius, m_radius});
    world.QueryAABB(this, box);
    std::sort(m_found.begin(), m_found.end(),
              [](const ColliderBody* a, const ColliderBody* b) { return a->serial() < b->serial(); });
    // A member is not moved on return by itself; this leaves m_found empty, so an object serves
    // for one run.
    return std::move(m_found);
}

bool OverlapQuery::ReportFixture(b2Fixture* fixture) {
    ColliderBody& body = ColliderBody::Of(*fixture);
    if (m_filter.Accepts(body.layer(), body.isTrigger()) && Overlaps(*fixture))
        m_found.push_back(&body);
    return true;  // keep looking
}

bool OverlapQuery::Overlaps(const b2Fixture& fixture) const {
    if (m_test == Test::Point)
        return fixture.TestPoint(ToB2(m_center));
    // The box reaches further than the disc: with radius 2, a tiny collider at offset (1.9, 1.9)
    // is in the box but about 2.7 away.
    b2CircleShape disc;
    disc.m_radius = m_radius;
    const b2Transform at(ToB2(m_center), b2Rot(0.0f));
    return b2TestOverlap(&disc, 0, fixture.GetShape(), 0, at, fixture.GetBody()->GetTransform());
}

}  // namespace engine
