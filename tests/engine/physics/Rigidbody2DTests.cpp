/*
 * Tests how kinematic and dynamic bodies move by velocity, by MovePosition and by a transform set
 * from outside. Each test spawns a circle of radius 1 at the origin, steps the world and reads the
 * result back, mostly from the transform, so the copy from body to transform is tested too. A
 * solid wall stands to the right in every test: kinematic bodies pass through it and dynamic ones
 * stop at it.
 */
#include <gtest/gtest.h>

#include "PhysicsTestScene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {
namespace {

using test::TriggerKind;

constexpr float kTolerance = 1e-3f;
constexpr float kStep = static_cast<float>(Time::kDefaultFixedStep);
constexpr Vector2 kSpeed{5.0f, 0.0f};  // units per second
constexpr float kWallX = 3.0f;         // a solid wall one unit thick stands here

// A unit circle at the origin with a rigidbody, and a wall across its way to the right.
class Rigidbody2DTest : public test::PhysicsTest {
protected:
    void SetUp() override { AddBox(Spawn("Wall", {kWallX, 0.0f}), {1.0f, 10.0f}, false); }

    Rigidbody2D& SpawnBody(RigidbodyType2D type, bool trigger = false) {
        GameObject& object = Spawn("Body", {0.0f, 0.0f});
        auto* rigidbody = object.AddComponent<Rigidbody2D>();
        rigidbody->SetBodyType(type);
        AddCircle(object, kUnitRadius, trigger);
        AddProbe(object);
        return *rigidbody;
    }

    static float X(const Rigidbody2D& rigidbody) { return rigidbody.transform().position().x; }
};

TEST_F(Rigidbody2DTest, AKinematicBodyMovesByItsVelocityThroughSolidColliders) {
    Rigidbody2D& body = SpawnBody(RigidbodyType2D::Kinematic);
    body.SetVelocity(kSpeed);
    constexpr int kSteps = 50;  // one second: far past the wall
    StepPhysics(kSteps);
    // 5 units a second for one second gives x 5. Had the wall held the circle, its centre would
    // have stopped near 1.5.
    EXPECT_NEAR(X(body), kSpeed.x * kStep * kSteps, kTolerance);
    EXPECT_EQ(body.velocity(), kSpeed);
}

TEST_F(Rigidbody2DTest, AKinematicBodyArrivesAtItsMoveTargetInOneStep) {
    Rigidbody2D& body = SpawnBody(RigidbodyType2D::Kinematic, /*trigger=*/true);
    body.MovePosition({0.0f, 7.0f});
    StepPhysics();
    EXPECT_NEAR(body.transform().position().y, 7.0f, kTolerance);
    EXPECT_NEAR(body.position().y, 7.0f, kTolerance);
    // The second step shows that the move is over: speed left from it would carry the body on to y
    // 14.
    StepPhysics();
    EXPECT_NEAR(body.transform().position().y, 7.0f, kTolerance);
}

TEST_F(Rigidbody2DTest, ADynamicBodyIsStoppedByASolidWall) {
    Rigidbody2D& body = SpawnBody(RigidbodyType2D::Dynamic);
    body.SetVelocity(kSpeed);
    StepPhysics();
    // The first step is still clear of the wall and covers 5 * 0.02 = 0.1 units.
    EXPECT_NEAR(X(body), kSpeed.x * kStep, kTolerance);

    StepPhysics(50);
    // The near face is at 3 - 0.5 = 2.5, so a circle of radius 1 rests with its centre at about
    // 1.5. The checks accept 1.4 to 1.501; without the wall the body would have reached 5.1.
    const float wallFace = kWallX - 0.5f;
    EXPECT_LT(X(body), wallFace - kUnitRadius + kTolerance);
    EXPECT_GT(X(body), wallFace - kUnitRadius - 0.1f);
    EXPECT_NEAR(body.velocity().x, 0.0f, kTolerance);
}

TEST_F(Rigidbody2DTest, ADynamicBodyMovingToATargetBeyondAWallStopsAtIt) {
    Rigidbody2D& body = SpawnBody(RigidbodyType2D::Dynamic);
    body.MovePosition({10.0f, 0.0f});
    StepPhysics();
    // The target lies beyond the wall and is due within one step, so the body has to be swept
    // towards it. Simply placing it would put it at 10.
    EXPECT_LT(X(body), kWallX - 0.5f - kUnitRadius + kTolerance);
    EXPECT_EQ(body.velocity(), Vector2::Zero());  // the move does not keep its speed
}

TEST_F(Rigidbody2DTest, SettingTheTransformPutsADynamicBodyThere) {
    Rigidbody2D& body = SpawnBody(RigidbodyType2D::Dynamic);
    body.SetVelocity({0.0f, 1.0f});
    StepPhysics();
    MoveTo(body.gameObject(), {10.0f, 0.0f});
    StepPhysics();
    // Only x is compared, because the velocity that survives the move goes on changing y during
    // the step.
    EXPECT_NEAR(X(body), 10.0f, kTolerance);
    EXPECT_NEAR(body.velocity().y, 1.0f, kTolerance);
}

TEST_F(Rigidbody2DTest, TheVelocityCarriesOverAChangeOfBodyType) {
    Rigidbody2D& body = SpawnBody(RigidbodyType2D::Dynamic);
    body.SetVelocity({0.0f, 2.0f});
    body.SetBodyType(RigidbodyType2D::Kinematic);
    // The velocity was set while the body was dynamic and has to drive it as a kinematic one: 2 *
    // 0.02 = 0.04 units in this step.
    StepPhysics();
    EXPECT_NEAR(body.transform().position().y, 2.0f * kStep, kTolerance);
    body.SetBodyType(RigidbodyType2D::Dynamic);
    EXPECT_NEAR(body.velocity().y, 2.0f, kTolerance);
}

TEST_F(Rigidbody2DTest, AKinematicBodyEntersAnAreaOnItsWay) {
    // The two circles touch while the body's centre is between y 3 and 7, so a run from 0 to 10
    // goes in once and out once.
    SpawnArea("Zone", {0.0f, 5.0f});
    Rigidbody2D& body = SpawnBody(RigidbodyType2D::Kinematic);
    body.SetVelocity({0.0f, 10.0f});
    StepPhysics(50);  // from y 0 to y 10, through the zone
    EXPECT_EQ(m_log.Count(TriggerKind::Enter, "Zone", "Body"), 1);
    EXPECT_EQ(m_log.Count(TriggerKind::Exit, "Zone", "Body"), 1);
}

}  // namespace
}  // namespace engine
