/*
 * Casts one ray through a Box2D world and returns its hits as plain values. Cast first adds the
 * colliders that already contain the origin, then lets Box2D call ReportFixture for fixtures the
 * ray enters, and both paths fill the same candidate list. Sorted reduces that list to one hit per
 * collider and puts it in order.
 */
#include "engine/physics/internal/RaycastQuery.h"

#include <box2d/b2_fixture.h>
#include <box2d/b2_world.h>

#include <algorithm>

#include "engine/physics/internal/Box2DMath.h"
#include "engine/physics/internal/ColliderBody.h"
#include "engine/physics/internal/OverlapQuery.h"

namespace engine {
namespace {

// Box2D's answers from ReportFixture.
constexpr float kSkipFixture = -1.0f;
constexpr float kKeepWholeRay = 1.0f;

}  // namespace

std::vector<RaycastHit2D> RaycastQuery::Cast(const b2World& world, Vector2 origin, Vector2 direction,
                                             float distance, QueryFilter filter, Hits hits) {
    RaycastQuery query(distance, filter, hits);
    query.AddStartingInside(world, origin, direction);
    // Box2D asserts that a ray has some length, hence the ban on a zero direction or distance.
    world.RayCast(&query, ToB2(origin), ToB2(origin + direction * distance));
    return query.Sorted();
}

RaycastQuery::RaycastQuery(float distance, QueryFilter filter, Hits hits)
    : m_distance(distance), m_filter(filter), m_hits(hits) {}

// Box2D's shapes do not report a ray from inside; such a ray hits at its origin.
void RaycastQuery::AddStartingInside(const b2World& world, Vector2 origin, Vector2 direction) {
    for (ColliderBody* body : OverlapQuery::AtPoint(world, origin, m_filter)) {
        // The normal points back along the ray, and fraction 0 sorts this hit ahead of those
        // further along.
        m_candidates.push_back({{&body->collider(), origin, -direction, 0.0f, 0.0f}, body->serial()});
    }
}

float RaycastQuery::ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal,
                                  float fraction) {
    const ColliderBody& body = ColliderBody::Of(*fixture);
    if (!m_filter.Accepts(body.layer(), body.isTrigger()))
        return kSkipFixture;
    // The fraction runs from 0 to 1 along the ray: with m_distance 8, a fraction of 0.25 gives a
    // distance of 2.
    m_candidates.push_back(
        {{&body.collider(), FromB2(point), FromB2(normal), fraction * m_distance, fraction}, body.serial()});
    // Answering the fraction shortens the ray to this hit, so only nearer ones follow.
    return m_hits == Hits::Nearest ? fraction : kKeepWholeRay;
}

std::vector<RaycastHit2D> RaycastQuery::Sorted() {
    // A ray starting on an edge can meet that collider twice; the nearer hit stays.
    auto byCollider = [](const Candidate& a, const Candidate& b) {
        // Sorting by serial puts the hits of one collider side by side, as std::unique needs, with
        // the smallest fraction first, the one it keeps.
        return a.serial != b.serial ? a.serial < b.serial : a.hit.fraction < b.hit.fraction;
    };
    std::sort(m_candidates.begin(), m_candidates.end(), byCollider);
    auto sameCollider = [](const Candidate& a, const Candidate& b) { return a.serial == b.serial; };
    m_candidates.erase(std::unique(m_candidates.begin(), m_candidates.end(), sameCollider),
                       m_candidates.end());
    auto nearer = [](const Candidate& a, const Candidate& b) {
        return a.hit.fraction != b.hit.fraction ? a.hit.fraction < b.hit.fraction : a.serial < b.serial;
    };
    std::sort(m_candidates.begin(), m_candidates.end(), nearer);
    // Nearest can still gather several candidates, because Box2D does not report fixtures in order
    // of distance: hits at 0.6 and then 0.3 both land in the list.
    if (m_hits == Hits::Nearest && m_candidates.size() > 1)
        m_candidates.resize(1);
    std::vector<RaycastHit2D> hits;
    hits.reserve(m_candidates.size());
    for (const Candidate& candidate : m_candidates) hits.push_back(candidate.hit);
    return hits;
}

}  // namespace engine
