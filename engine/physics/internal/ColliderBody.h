#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Vector2.h"
#include "engine/physics/Bounds2D.h"
#include "engine/physics/ColliderShape.h"
#include "engine/physics/internal/Pose2D.h"

class b2Body;
class b2Fixture;
class b2World;

namespace engine {

class Collider2D;
class RigidbodyBody;
class Transform;

// A collider's place in the Box2D world while it is in the world: its fixture, on the body
// of its rigidbody or on a body of its own.
class ColliderBody final {
public:
    // The colliders whose bodies may be awake, which Rest looks at after a step.
    using Restless = std::vector<ColliderBody*>;

    // `rigidbody` may be null: the collider then gets a body of its own.
    ColliderBody(b2World& world, Restless& restless, Collider2D& collider, uint64_t serial,
                 RigidbodyBody* rigidbody);
    ~ColliderBody();
    ColliderBody(const ColliderBody&) = delete;
    ColliderBody& operator=(const ColliderBody&) = delete;

    static ColliderBody& Of(b2Fixture& fixture);

    Collider2D& collider() const { return m_collider; }
    // Rises with every join, so sorting by it gives the same order in every run.
    uint64_t serial() const { return m_serial; }
    RigidbodyBody* rigidbody() const { return m_rigidbody; }
    int layer() const;
    bool isTrigger() const;
    // Put at its transform rather than moved by the solver: a trigger area of its own, or a
    // collider of a kinematic body.
    bool IsDriven() const;

    // Follows the transform: position, rotation, scale and shape, and the object's layer.
    void Sync();
    // Sync at a step: a transform that neither it nor a parent changed since is not read.
    void Follow();
    // A trigger area of its own sleeps after each step: Box2D then leaves its contacts as
    // they are until it is moved or something changes beside it, which wakes it. Only for
    // the restless; it leaves them.
    void Rest();
    // Its body may have been woken (made, moved, or a static collider changed beside it).
    void NoteWoken();
    // Has Box2D ask the contact rules again about this collider's pairs.
    void Refilter();
    Bounds2D Bounds() const;
    bool OverlapPoint(Vector2 worldPoint) const;
    b2Fixture& fixture() const { return *m_fixture; }

private:
    void CreateOwnBody(b2World& world);
    void CreateFixture();
    ColliderShape PlacedShape() const;
    Pose2D BodyPose() const;
    void PlaceBody();
    // After a change: wakes what the collider may have touched before it and may touch now.
    void Wake(const Bounds2D& before);

    // What every step reads comes first, to share a cache line.
    b2World& m_world;
    Restless& m_restless;
    Collider2D& m_collider;
    const Transform& m_transform;  // the collider's
    const uint64_t m_serial;
    RigidbodyBody* const m_rigidbody;  // null: m_body is our own
    uint64_t m_syncedRevision = 0;     // the transform's world revision at the last sync
    int m_filteredLayer = 0;           // the layer its contacts were last filtered with
    bool m_mayBeAwake = false;         // it is among the restless
    b2Body* m_body = nullptr;
    b2Fixture* m_fixture = nullptr;
    Pose2D m_pose;          // the object's world pose at the last sync
    ColliderShape m_shape;  // in the body's frame, at the last sync
};

}  // namespace engine
