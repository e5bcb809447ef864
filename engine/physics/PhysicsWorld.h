#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Connection.h"
#include "engine/core/EngineService.h"
#include "engine/core/Vector2.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/physics/QueryFilter.h"
#include "engine/physics/RaycastHit2D.h"

class b2World;

namespace engine {

class Collider2D;
class ColliderBody;
class ContactRules;
class Engine;
class GameObject;
class Rigidbody2D;
class RigidbodyBody;
class TouchingPairs;
class TriggerDispatcher;

// The 2D physics of one engine run, on Box2D without gravity. In the physics-step phase it
// moves every body to its object's transform and steps; in the after-physics phase it sends
// the trigger contacts of that step to every active and enabled component of both objects:
// exits first, then enters, then a stay for every touching pair (the step of its enter
// included), each group in the order the pairs' colliders joined the world. A collider that
// leaves the world (disabled, deactivated, destroyed) ends its contacts at once, while both
// colliders are still whole; a handler's own changes are sent after the pair it is handling.
//
// Bodies: a solid collider without a Rigidbody2D is a static body; a trigger area without one
// is a dynamic body that is put at its transform each step, so areas moved by their transform
// meet every other collider. Such areas never push anything. Any pair with a trigger touches,
// unless both colliders are on one object or one body, or the layer matrix says no.
//
// Queries see bodies where they were at the last step or SyncTransforms(), on their
// objects' current layers.
class PhysicsWorld final : public EngineService {
public:
    // Rays are cut to this length, as Box2D loses precision further out.
    static constexpr float kMaxRayDistance = 10000.0f;  // units

    // The engine's world, created on first use.
    static PhysicsWorld& Of(Engine& engine);

    explicit PhysicsWorld(Engine& engine);
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    PhysicsLayers& layers() { return m_layers; }
    const PhysicsLayers& layers() const { return m_layers; }

    // Puts every body at its object's transform now, for queries between steps.
    void SyncTransforms();

    // The nearest solid collider (or trigger, when the filter asks) along the ray. A ray that
    // starts inside a collider hits it at distance 0 with the normal against the ray. A zero
    // direction or a distance of 0 or less hits nothing.
    RaycastHit2D Raycast(Vector2 origin, Vector2 direction, float distance = kMaxRayDistance,
                         QueryFilter filter = {}) const;
    // Every hit along the ray, nearest first.
    std::vector<RaycastHit2D> RaycastAll(Vector2 origin, Vector2 direction, float distance = kMaxRayDistance,
                                         QueryFilter filter = {}) const;
    // The colliders overlapping the disc or containing the point, in the order they joined
    // the world; the single forms answer the first of them, or null.
    Collider2D* OverlapCircle(Vector2 center, float radius, QueryFilter filter = {}) const;
    std::vector<Collider2D*> OverlapCircleAll(Vector2 center, float radius, QueryFilter filter = {}) const;
    Collider2D* OverlapPoint(Vector2 point, QueryFilter filter = {}) const;
    std::vector<Collider2D*> OverlapPointAll(Vector2 point, QueryFilter filter = {}) const;

private:
    friend class Collider2D;
    friend class Rigidbody2D;

    void Step();
    void DispatchTriggers();
    void SyncColliders();
    std::vector<RaycastHit2D> CastRay(Vector2 origin, Vector2 direction, float distance, QueryFilter filter,
                                      bool nearestOnly) const;

    void AddCollider(Collider2D& collider);
    void RemoveCollider(Collider2D& collider);
    void RebuildCollider(Collider2D& collider);
    void AddRigidbody(Rigidbody2D& rigidbody);
    void RemoveRigidbody(Rigidbody2D& rigidbody);
    void ReattachCollidersBelow(GameObject& object);
    static RigidbodyBody* FindAttachedRigidbody(const Collider2D& collider);

    Engine& m_engine;
    PhysicsLayers m_layers;
    uint64_t m_filteredRevision = 0;  // the layer matrix revision the contacts were filtered with
    uint64_t m_nextSerial = 0;
    std::unique_ptr<ContactRules> m_contactRules;  // before the world, which points at it
    std::unique_ptr<TouchingPairs> m_touching;     // so is this, told of contacts as they go
    std::unique_ptr<b2World> m_world;
    std::unique_ptr<TriggerDispatcher> m_dispatcher;
    // In joining order. Rigidbodies first: their bodies carry colliders' fixtures.
    std::vector<std::unique_ptr<RigidbodyBody>> m_rigidbodies;
    std::vector<ColliderBody*> m_restless;  // before the colliders, which leave it as they go
    std::vector<std::unique_ptr<ColliderBody>> m_colliders;
    Connection m_stepHook;
    Connection m_dispatchHook;
};

}  // namespace engine
