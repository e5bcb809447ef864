#pragma once

// Internal: includes Box2D. Only the physics module's .cpp files include this.

#include <box2d/b2_collision.h>
#include <box2d/b2_world_callbacks.h>

#include <vector>

#include "engine/core/Vector2.h"
#include "engine/physics/QueryFilter.h"

class b2World;

namespace engine {

class ColliderBody;

// The colliders that a point or a disc overlaps, in the order they joined the world.
class OverlapQuery final : private b2QueryCallback {
public:
    static std::vector<ColliderBody*> AtPoint(const b2World& world, Vector2 point, QueryFilter filter);
    static std::vector<ColliderBody*> InCircle(const b2World& world, Vector2 center, float radius,
                                               QueryFilter filter);

private:
    enum class Test { Point, Circle };

    OverlapQuery(Test test, Vector2 center, float radius, QueryFilter filter);
    std::vector<ColliderBody*> Run(const b2World& world);
    bool ReportFixture(b2Fixture* fixture) override;
    bool Overlaps(const b2Fixture& fixture) const;

    const Test m_test;
    const Vector2 m_center;
    const float m_radius;  // units; 0 for a point
    const QueryFilter m_filter;
    std::vector<ColliderBody*> m_found;
};

}  // namespace engine
