#pragma once

#include <optional>

#include "engine/core/Vector2.h"
#include "engine/physics/internal/Pose2D.h"

class b2Body;
class b2World;

namespace engine {

class Rigidbody2D;

// A Rigidbody2D's Box2D body while it is in the world. Box2D only lets dynamic bodies meet
// static ones, so a kinematic rigidbody is a dynamic body too, moved here by its velocity and
// put in place every step; the contact rules keep it from pushing or being pushed.
class RigidbodyBody final {
public:
    RigidbodyBody(b2World& world, Rigidbody2D& rigidbody);
    ~RigidbodyBody();
    RigidbodyBody(const RigidbodyBody&) = delete;
    RigidbodyBody& operator=(const RigidbodyBody&) = delete;

    Rigidbody2D& rigidbody() const { return m_rigidbody; }
    b2Body& body() const { return *m_body; }
    bool IsDriven() const;

    Vector2 Velocity() const;
    void SetVelocity(Vector2 unitsPerSecond);
    Vector2 Position() const;
    // After the rigidbody's type changed: hands the velocity over and re-filters its contacts.
    void ApplyBodyType();

    // Moves the kinematic body by its velocity or to its move target, follows the transform,
    // and gives a dynamic body the velocity that reaches its move target in `dt` seconds.
    void BeforeStep(float dt);
    // A dynamic body's position goes back to its transform.
    void AfterStep();
    // Puts the body where its transform is, when the transform was moved since the last step.
    void FollowTransform();

private:
    b2World& m_world;
    Rigidbody2D& m_rigidbody;
    b2Body* m_body = nullptr;
    Pose2D m_pose;  // where body and transform last agreed
    // While a dynamic body travels to its move target, the velocity it goes on with after.
    std::optional<Vector2> m_velocityAfterMove;
};

}  // namespace engine
