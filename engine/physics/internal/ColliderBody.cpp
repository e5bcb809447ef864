#include "engine/physics/internal/ColliderBody.h"

#include <box2d/b2_body.h>
#include <box2d/b2_circle_shape.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_polygon_shape.h>
#include <box2d/b2_world.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/internal/BodyWaker.h"
#include "engine/physics/internal/Box2DMath.h"
#include "engine/physics/internal/RigidbodyBody.h"

namespace engine {
namespace {

// Box2D needs shapes with an area; a zero size or scale keeps this much.
constexpr float kMinimumExtent = 0.001f;  // units
// Mass per square unit. Box2D gives a dynamic body without density no mass, and a massless
// body is not stopped by a static one; only dynamic rigidbodies feel their mass.
constexpr float kDensity = 1.0f;

Vector2 Scaled(Vector2 v, Vector2 scale) {
    return {v.x * scale.x, v.y * scale.y};
}

// A shape from its object's local space into its body's frame, `frame` being the object's
// pose seen from the body.
ColliderShape Place(const ColliderShape& local, const Pose2D& frame, Vector2 scale) {
    if (const auto* circle = std::get_if<CircleShape>(&local)) {
        const float radiusScale = std::max(std::abs(scale.x), std::abs(scale.y));
        return CircleShape{frame.ToWorld(Scaled(circle->center, scale)),
                           std::max(circle->radius * radiusScale, kMinimumExtent)};
    }
    const auto& box = std::get<BoxShape>(local);
    const Vector2 size{std::max(std::abs(box.size.x * scale.x), kMinimumExtent),
                       std::max(std::abs(box.size.y * scale.y), kMinimumExtent)};
    return BoxShape{frame.ToWorld(Scaled(box.center, scale)), size, frame.angle + box.angle};
}

void WriteShape(const ColliderShape& shape, b2Shape& target) {
    if (const auto* circle = std::get_if<CircleShape>(&shape)) {
        auto& b2circle = static_cast<b2CircleShape&>(target);
        b2circle.m_p = ToB2(circle->center);
        b2circle.m_radius = circle->radius;
        return;
    }
    const auto& box = std::get<BoxShape>(shape);
    static_cast<b2PolygonShape&>(target).SetAsBox(box.size.x * 0.5f, box.size.y * 0.5f, ToB2(box.center),
                                                  box.angle);
}

Bounds2D BoundsOfCircle(const b2CircleShape& circle, const b2Transform& transform) {
    const Vector2 center = FromB2(b2Mul(transform, circle.m_p));
    const Vector2 extents{circle.m_radius, circle.m_radius};
    return {center - extents, center + extents};
}

// From the corners, not Box2D's bounds, which add the polygon skin.
Bounds2D BoundsOfPolygon(const b2PolygonShape& polygon, const b2Transform& transform) {
    const Vector2 first = FromB2(b2Mul(transform, polygon.m_vertices[0]));
    Bounds2D bounds{first, first};
    for (int i = 1; i < polygon.m_count; ++i) {
        const Vector2 corner = FromB2(b2Mul(transform, polygon.m_vertices[i]));
        bounds = Bounds2D::Union(bounds, {corner, corner});
    }
    return bounds;
}

}  // namespace

ColliderBody::ColliderBody(b2World& world, Restless& restless, Collider2D& collider, uint64_t serial,
                           RigidbodyBody* rigidbody)
    : m_world(world),
      m_restless(restless),
      m_collider(collider),
      m_transform(collider.transform()),
      m_serial(serial),
      m_rigidbody(rigidbody),
      m_filteredLayer(collider.layer()),
      m_pose(Pose2D::Of(m_transform)) {
    if (m_rigidbody) {
        m_body = &m_rigidbody->body();
    } else {
        CreateOwnBody(world);
    }
    m_shape = PlacedShape();
    CreateFixture();
    NoteWoken();  // Box2D makes bodies awake
    Wake(Bounds());
}

ColliderBody::~ColliderBody() {
    if (m_mayBeAwake)
        std::erase(m_restless, this);
    if (m_rigidbody) {
        m_body->DestroyFixture(m_fixture);
    } else {
        m_world.DestroyBody(m_body);
    }
}

ColliderBody& ColliderBody::Of(b2Fixture& fixture) {
    return *reinterpret_cast<ColliderBody*>(fixture.GetUserData().pointer);
}

int ColliderBody::layer() const {
    return m_collider.layer();
}

bool ColliderBody::isTrigger() const {
    return m_fixture->IsSensor();
}

bool ColliderBody::IsDriven() const {
    return m_rigidbody ? m_rigidbody->IsDriven() : isTrigger();
}

void ColliderBody::CreateOwnBody(b2World& world) {
    // A solid collider of its own only has to stop dynamic bodies and rays: static is enough.
    // A trigger area must meet static colliders too, which takes a dynamic body.
    b2BodyDef def;
    def.type = m_collider.isTrigger() ? b2_dynamicBody : b2_staticBody;
    def.position = ToB2(m_pose.position);
    def.angle = m_pose.angle;
    def.fixedRotation = true;
    m_body = world.CreateBody(&def);
}

void ColliderBody::CreateFixture() {
    b2CircleShape circle;
    b2PolygonShape polygon;
    b2Shape& shape = std::holds_alternative<CircleShape>(m_shape) ? static_cast<b2Shape&>(circle) : polygon;
    WriteShape(m_shape, shape);
    b2FixtureDef def;
    def.shape = &shape;
    def.isSensor = m_collider.isTrigger();
    def.density = kDensity;
    def.userData.pointer = reinterpret_cast<uintptr_t>(this);
    m_fixture = m_body->CreateFixture(&def);
}

Pose2D ColliderBody::BodyPose() const {
    return m_rigidbody ? Pose2D{FromB2(m_body->GetPosition()), m_body->GetAngle()} : m_pose;
}

ColliderShape ColliderBody::PlacedShape() const {
    return Place(m_collider.LocalShape(), BodyPose().ToLocal(m_pose),
                 m_transform.lossyScale().xy());
}

void ColliderBody::PlaceBody() {
    // Placing a body is also what makes Box2D refresh its fixtures' bounds and look for new
    // pairs at the start of the next step.
    const Pose2D pose = BodyPose();
    m_body->SetTransform(ToB2(pose.position), pose.angle);
}

void ColliderBody::Follow() {
    // A rigidbody's collider sits on a body the solver moves, so it is always placed.
    if (m_rigidbody || m_transform.worldRevision() != m_syncedRevision) {
        Sync();
    } else if (layer() != m_filteredLayer) {
        Refilter();
    }
}

void ColliderBody::NoteWoken() {
    if (m_mayBeAwake)
        return;
    m_mayBeAwake = true;
    m_restless.push_back(this);
}

void ColliderBody::Rest() {
    m_mayBeAwake = false;
    if (!m_rigidbody && isTrigger() && m_body->IsAwake())
        m_body->SetAwake(false);
}

void ColliderBody::Sync() {
    m_syncedRevision = m_transform.worldRevision();
    const Pose2D pose = Pose2D::Of(m_transform);
    const bool moved = !m_rigidbody && pose != m_pose;
    m_pose = pose;
    const ColliderShape shape = PlacedShape();
    const bool reshaped = shape != m_shape;
    if (moved || reshaped) {
        const Bounds2D before = Bounds();
        if (reshaped) {
            m_shape = shape;
            WriteShape(shape, *m_fixture->GetShape());
            m_body->ResetMassData();
        }
        PlaceBody();
        Wake(before);
    }
    if (layer() != m_filteredLayer) {
        Refilter();
    }
}

void ColliderBody::Refilter() {
    m_filteredLayer = layer();
    m_fixture->Refilter();
    PlaceBody();
    Wake(Bounds());
}

void ColliderBody::Wake(const Bounds2D& before) {
    if (m_body->GetType() == b2_staticBody) {
        BodyWaker::WakeBodiesOverlapping(m_world, Bounds2D::Union(before, Bounds()));
    } else {
        m_body->SetAwake(true);
        NoteWoken();
    }
}

Bounds2D ColliderBody::Bounds() const {
    const b2Transform& transform = m_body->GetTransform();
    const b2Shape& shape = *m_fixture->GetShape();
    if (shape.GetType() == b2Shape::e_circle) {
        return BoundsOfCircle(static_cast<const b2CircleShape&>(shape), transform);
    }
    return BoundsOfPolygon(static_cast<const b2PolygonShape&>(shape), transform);
}

bool ColliderBody::OverlapPoint(Vector2 worldPoint) const {
    return m_fixture->TestPoint(ToB2(worldPoint));
}

}  // namespace engine
