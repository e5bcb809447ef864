#pragma once

// Internal: includes Box2D. Only the physics module's .cpp files include this.

#include <box2d/b2_world_callbacks.h>

#include <cstdint>
#include <vector>

#include "engine/core/Vector2.h"
#include "engine/physics/QueryFilter.h"
#include "engine/physics/RaycastHit2D.h"

class b2World;

namespace engine {

// The hits of one ray, nearest first; equally near ones in the order their colliders joined.
class RaycastQuery final : private b2RayCastCallback {
public:
    enum class Hits { Nearest, All };

    // `direction` must not be zero and `distance` must be above 0.
    static std::vector<RaycastHit2D> Cast(const b2World& world, Vector2 origin, Vector2 direction,
                                          float distance, QueryFilter filter, Hits hits);

private:
    struct Candidate {
        RaycastHit2D hit;
        uint64_t serial = 0;
    };

    RaycastQuery(float distance, QueryFilter filter, Hits hits);
    void AddStartingInside(const b2World& world, Vector2 origin, Vector2 direction);
    float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal,
                        float fraction) override;
    std::vector<RaycastHit2D> Sorted();

    const float m_distance;  // units
    const QueryFilter m_filter;
    const Hits m_hits;
    std::vector<Candidate> m_candidates;
};

}  // namespace engine
