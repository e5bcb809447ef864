/*
 * Ties a Box2D world to the engine's objects and answers ray and overlap queries on it. Two phase
 * hooks drive it: one brings bodies to their transforms and steps the world, the next hands the
 * touching pairs which that step left behind to the dispatcher. Colliders and rigidbodies join and
 * leave through the Add and Remove methods, which own the bodies and set or null the component's
 * back pointer. That pointer doubles as the sign of being in the world, so attachment lookups
 * depend on it being changed at the right moment. Queries read the Box2D world directly and never
 * sync it first.
 */
#include "engine/physics/PhysicsWorld.h"

#include <box2d/b2_world.h>

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/internal/ColliderBody.h"
#include "engine/physics/internal/ContactRules.h"
#include "engine/physics/internal/OverlapQuery.h"
#include "engine/physics/internal/RaycastQuery.h"
#include "engine/physics/internal/RigidbodyBody.h"
#include "engine/physics/internal/TouchingPairs.h"
#include "engine/physics/internal/TriggerDispatcher.h"

namespace engine {
namespace {

// Box2D's recommended solver iterations per step.
constexpr int32 kVelocityIterations = 8;
constexpr int32 kPositionIterations = 3;

// Keeps the order of the bodies, so the single-result queries can take the front element as their
// answer.
std::vector<Collider2D*> CollidersOf(const std::vector<ColliderBody*>& bodies) {
    std::vector<Collider2D*> colliders;
    colliders.reserve(bodies.size());
    for (ColliderBody* body : bodies) colliders.push_back(&body->collider());
    return colliders;
}

}  // namespace

PhysicsWorld& PhysicsWorld::Of(Engine& engine) {
    return engine.AddService<PhysicsWorld>(engine);
}

PhysicsWorld::PhysicsWorld(Engine& engine)
    : m_engine(engine),
      m_contactRules(std::make_unique<ContactRules>(m_layers)),
      m_touching(std::make_unique<TouchingPairs>()),
      m_world(std::make_unique<b2World>(b2Vec2_zero)),
      m_dispatcher(std::make_unique<TriggerDispatcher>()) {
    m_world->SetContactFilter(m_contactRules.get());
    m_world->SetContactListener(m_touching.get());
    // Bodies are moved by velocity or placed, never pushed: there are no forces to clear.
    m_world->SetAutoClearForces(false);
    // Both hooks capture this. Their connections are the last members declared, so they are
    // destroyed before the world and the lists that the callbacks use.
    m_stepHook = engine.AddPhaseHook(FramePhase::PhysicsStep, [this] { Step(); });
    m_dispatchHook = engine.AddPhaseHook(FramePhase::AfterPhysicsStep, [this] { DispatchTriggers(); });
}

// Defaulted here, where the types behind the unique_ptr members are complete; the header only
// forward-declares them. Members go in reverse order: colliders, then rigidbodies, then the Box2D
// world, and last the listener and filter it points at.
PhysicsWorld::~PhysicsWorld() = default;

// Rigidbodies prepare first, then colliders follow, so a collider carried by a rigidbody is synced
// after the body that holds it. AfterStep needs the solved result and so comes after the world's
// step.
void PhysicsWorld::Step() {
    const float dt = m_engine.time().fixedDeltaTime();
    for (const auto& rigidbody : m_rigidbodies) rigidbody->BeforeStep(dt);
    SyncColliders();
    // Trigger areas alone have nothing to integrate: a step of no length still finds and
    // updates their contacts, without the solver, whose timers cost more than the contacts.
    const float solvedTime = m_rigidbodies.empty() ? 0.0f : dt;
    m_world->Step(solvedTime, kVelocityIterations, kPositionIterations);
    for (const auto& rigidbody : m_rigidbodies) rigidbody->AfterStep();
    // The colliders hold a reference to this list. Clearing it after the loop means a step rests
    // only those listed since the previous one.
    for (ColliderBody* collider : m_restless) collider->Rest();
    m_restless.clear();
}

void PhysicsWorld::SyncTransforms() {
    for (const auto& rigidbody : m_rigidbodies) rigidbody->FollowTransform();
    SyncColliders();
}

void PhysicsWorld::SyncColliders() {
    // Compared once, before the loop, so every collider gets the same answer. Many matrix edits
    // between two syncs cost one refilter: if the revision went from 4 to 7, this pass refilters
    // and the next finds 7 on both sides.
    const bool matrixChanged = m_layers.revision() != m_filteredRevision;
    m_filteredRevision = m_layers.revision();
    for (const auto& collider : m_colliders) {
        collider->Follow();
        if (matrixChanged)
            collider->Refilter();
    }
}

// The pairs are read before any handler runs; what the handlers change reaches them after.
void PhysicsWorld::DispatchTriggers() {
    m_dispatcher->Dispatch(m_touching->pairs());
}

RaycastHit2D PhysicsWorld::Raycast(Vector2 origin, Vector2 direction, float distance,
                                   QueryFilter filter) const {
    const std::vector<RaycastHit2D> hits = CastRay(origin, direction, distance, filter, /*nearestOnly=*/true);
    return hits.empty() ? RaycastHit2D{} : hits.front();
}

std::vector<RaycastHit2D> PhysicsWorld::RaycastAll(Vector2 origin, Vector2 direction, float distance,
                                                   QueryFilter filter) const {
    return CastRay(origin, direction, distance, filter, /*nearestOnly=*/false);
}

std::vector<RaycastHit2D> PhysicsWorld::CastRay(Vector2 origin, Vector2 direction, float distance,
                                                QueryFilter filter, bool nearestOnly) const {
    const Vector2 unit = direction.Normalized();
    // Written as a negated comparison so that a NaN distance is turned away too, along with zero
    // and negative ones.
    if (unit == Vector2::Zero() || !(distance > 0.0f))
        return {};
    // The cast gets the cut length: a distance of 25000 is cast as 10000, and so is the default,
    // which equals the limit.
    return RaycastQuery::Cast(*m_world, origin, unit, std::min(distance, kMaxRayDistance), filter,
                              nearestOnly ? RaycastQuery::Hits::Nearest : RaycastQuery::Hits::All);
}

// Gathers the full list and returns its front, so it costs as much as OverlapCircleAll.
Collider2D* PhysicsWorld::OverlapCircle(Vector2 center, float radius, QueryFilter filter) const {
    const std::vector<Collider2D*> found = OverlapCircleAll(center, radius, filter);
    return found.empty() ? nullptr : found.front();
}

std::vector<Collider2D*> PhysicsWorld::OverlapCircleAll(Vector2 center, float radius,
                                                        QueryFilter filter) const {
    return CollidersOf(OverlapQuery::InCircle(*m_world, center, radius, filter));
}

Collider2D* PhysicsWorld::OverlapPoint(Vector2 point, QueryFilter filter) const {
    const std::vector<Collider2D*> found = OverlapPointAll(point, filter);
    return found.empty() ? nullptr : found.front();
}

std::vector<Collider2D*> PhysicsWorld::OverlapPointAll(Vector2 point, QueryFilter filter) const {
    return CollidersOf(OverlapQuery::AtPoint(*m_world, point, filter));
}

// The collider must not be in the world already, or its back pointer would lose the earlier body.
// Serials start at 1 and are not reused, so a collider that returns counts as a newcomer.
void PhysicsWorld::AddCollider(Collider2D& collider) {
    auto body = std::make_unique<ColliderBody>(*m_world, m_restless, collider, ++m_nextSerial,
                                               FindAttachedRigidbody(collider));
    collider.m_body = body.get();
    m_colliders.push_back(std::move(body));
}

void PhysicsWorld::RemoveCollider(Collider2D& collider) {
    // The exits go out once the collider is out of the world, so handlers see it gone.
    TriggerDispatcher::Hold hold(*m_dispatcher);
    // The collider must be in the world, since the body is used unchecked. The order matters: the
    // pointer is nulled first, the pairs are ended while the serial can still be read, and only
    // then does the erase destroy the body.
    ColliderBody* body = std::exchange(collider.m_body, nullptr);
    m_dispatcher->EndPairsOf(body->serial());
    std::erase_if(m_colliders, [body](const auto& owned) { return owned.get() == body; });
}

// Gives the collider a fresh body, and with it a new serial and the last place in the joining
// order: with serials 1, 2 and 3, rebuilding the first leaves 2, 3, 4. The hold here outlives the
// one inside RemoveCollider and spans both halves.
void PhysicsWorld::RebuildCollider(Collider2D& collider) {
    TriggerDispatcher::Hold hold(*m_dispatcher);
    RemoveCollider(collider);
    AddCollider(collider);
}

void PhysicsWorld::AddRigidbody(Rigidbody2D& rigidbody) {
    TriggerDispatcher::Hold hold(*m_dispatcher);
    auto body = std::make_unique<RigidbodyBody>(*m_world, rigidbody);
    // Must be set before the colliders are reattached, because FindAttachedRigidbody passes over a
    // rigidbody without a body.
    rigidbody.m_body = body.get();
    m_rigidbodies.push_back(std::move(body));
    ReattachCollidersBelow(rigidbody.gameObject());
}

void PhysicsWorld::RemoveRigidbody(Rigidbody2D& rigidbody) {
    TriggerDispatcher::Hold hold(*m_dispatcher);
    // Nulled first, so that when the carried colliders are added again below, the lookup skips
    // this rigidbody and finds the next one up, or none.
    RigidbodyBody* body = std::exchange(rigidbody.m_body, nullptr);
    // Its colliders' fixtures go before its body does; then they find a new body.
    std::vector<Collider2D*> carried;
    // Collected before any removal, since RemoveCollider erases from the list being walked here.
    // The components are kept rather than their bodies, which the removal destroys.
    for (const auto& collider : m_colliders) {
        if (collider->rigidbody() == body)
            carried.push_back(&collider->collider());
    }
    for (Collider2D* collider : carried) RemoveCollider(*collider);
    std::erase_if(m_rigidbodies, [body](const auto& owned) { return owned.get() == body; });
    for (Collider2D* collider : carried) AddCollider(*collider);
}

void PhysicsWorld::ReattachCollidersBelow(GameObject& object) {
    for (Collider2D* collider : object.GetComponentsInChildren<Collider2D>()) {
        // Colliders out of the world are skipped; they look up their rigidbody when they are
        // added. One whose nearest rigidbody is unchanged, such as a collider under a nested
        // rigidbody further down, keeps its body and its contacts.
        if (collider->m_body && collider->m_body->rigidbody() != FindAttachedRigidbody(*collider)) {
            RebuildCollider(*collider);
        }
    }
}

RigidbodyBody* PhysicsWorld::FindAttachedRigidbody(const Collider2D& collider) {
    // Starts at the collider's own object, so a rigidbody there wins over one on a parent. One
    // that has no body at the moment does not end the search; it goes on upwards.
    for (const Transform* transform = &collider.transform(); transform; transform = transform->parent()) {
        const Rigidbody2D* rigidbody = transform->gameObject().GetComponent<Rigidbody2D>();
        if (rigidbody && rigidbody->m_body)
            return rigidbody->m_body;
    }
    return nullptr;
}

}  // namespace engine
