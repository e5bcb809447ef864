/*
 * Keeps a Box2D body and its rigidbody's transform in agreement around each physics step.
 * BeforeStep has to run before the world steps and AfterStep after it: the first carries transform
 * changes and move targets into the body, the second carries the simulated position back. The
 * velocity lives in Box2D for a dynamic body and in the rigidbody's own field for a kinematic one,
 * so a change of type has to move it across.
 */
#include "engine/physics/internal/RigidbodyBody.h"

#include <box2d/b2_body.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_world.h>

#include <optional>
#include <utility>

#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/internal/Box2DMath.h"

namespace engine {

RigidbodyBody::RigidbodyBody(b2World& world, Rigidbody2D& rigidbody)
    : m_world(world), m_rigidbody(rigidbody), m_pose(Pose2D::Of(rigidbody.transform())) {
    b2BodyDef def;
    def.type = b2_dynamicBody;
    def.position = ToB2(m_pose.position);
    def.angle = m_pose.angle;
    def.fixedRotation = true;
    m_body = world.CreateBody(&def);
    if (!IsDriven())
        m_body->SetLinearVelocity(ToB2(rigidbody.m_velocity));
}

RigidbodyBody::~RigidbodyBody() {
    // Saves the velocity where the constructor of a later body picks it up; it must be read before
    // the Box2D body is destroyed.
    m_rigidbody.m_velocity = Velocity();
    m_world.DestroyBody(m_body);
}

bool RigidbodyBody::IsDriven() const {
    return m_rigidbody.bodyType() == RigidbodyType2D::Kinematic;
}

Vector2 RigidbodyBody::Velocity() const {
    return IsDriven() ? m_rigidbody.m_velocity : FromB2(m_body->GetLinearVelocity());
}

void RigidbodyBody::SetVelocity(Vector2 unitsPerSecond) {
    if (!IsDriven())
        m_body->SetLinearVelocity(ToB2(unitsPerSecond));
}

Vector2 RigidbodyBody::Position() const {
    return FromB2(m_body->GetPosition());
}

void RigidbodyBody::ApplyBodyType() {
    if (IsDriven()) {
        m_rigidbody.m_velocity = FromB2(m_body->GetLinearVelocity());
        // With a speed left in Box2D, the step would move the body on top of BeforeStep's own
        // move.
        m_body->SetLinearVelocity(b2Vec2_zero);
    } else {
        m_body->SetLinearVelocity(ToB2(m_rigidbody.m_velocity));
    }
    for (b2Fixture* fixture = m_body->GetFixtureList(); fixture; fixture = fixture->GetNext()) {
        fixture->Refilter();
    }
    m_body->SetAwake(true);
}

void RigidbodyBody::FollowTransform() {
    const Pose2D pose = Pose2D::Of(m_rigidbody.transform());
    if (pose == m_pose)
        return;
    m_pose = pose;
    m_body->SetTransform(ToB2(pose.position), pose.angle);
    m_body->SetAwake(true);
}

void RigidbodyBody::BeforeStep(float dt) {
    Transform& transform = m_rigidbody.transform();
    // The exchange clears the target, so it counts for one step whatever the body type.
    const std::optional<Vector2> target = std::exchange(m_rigidbody.m_moveTarget, std::nullopt);
    if (IsDriven() && (target || m_rigidbody.m_velocity != Vector2::Zero())) {
        const Vector3 position = transform.position();
        const Vector2 next = target ? *target : position.xy() + m_rigidbody.m_velocity * dt;
        transform.SetPosition({next.x, next.y, position.z});
    }
    FollowTransform();
    if (!IsDriven() && target) {
        m_velocityAfterMove = Velocity();
        // For a target 0.5 units away and a dt of 0.02 this gives 25 units per second, which
        // covers the gap in one step.
        m_body->SetLinearVelocity(ToB2((*target - Position()) / dt));
    }
}

void RigidbodyBody::AfterStep() {
    if (IsDriven())
        return;
    if (m_velocityAfterMove) {
        m_body->SetLinearVelocity(ToB2(*std::exchange(m_velocityAfterMove, std::nullopt)));
    }
    Transform& transform = m_rigidbody.transform();
    const Vector2 position = Position();
    transform.SetPosition({position.x, position.y, transform.position().z});
    // Without this, the next FollowTransform would take the simulated move for an outside one and
    // set the body's transform again.
    m_pose = Pose2D::Of(transform);
}

}  // namespace engine
