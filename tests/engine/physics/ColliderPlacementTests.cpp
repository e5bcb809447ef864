/*
 * Checks that collider shapes follow the transform of their object: rotation, scale, mirroring and
 * parent movement. Results are read through bounds and point queries, on the collider or on the
 * physics world.
 */
#include <gtest/gtest.h>

#include "PhysicsTestScene.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"

namespace engine {
namespace {

constexpr float kTolerance = 1e-4f;

void ExpectNear(Vector2 actual, Vector2 expected) {
    EXPECT_NEAR(actual.x, expected.x, kTolerance);
    EXPECT_NEAR(actual.y, expected.y, kTolerance);
}

class ColliderPlacementTest : public test::PhysicsTest {};

TEST_F(ColliderPlacementTest, ABoxTurnsAndScalesWithItsObjectOffsetIncluded) {
    GameObject& object = Spawn("Door", {10.0f, 0.0f});
    object.transform().SetEulerAngles({0.0f, 0.0f, 90.0f});
    object.transform().SetLocalScale({2.0f, 1.0f, 1.0f});
    BoxCollider2D& box = AddBox(object, {1.0f, 1.0f}, false);
    // The offset is scaled and turned with the box: 0.5 becomes 1 along local x, so the box covers
    // local x from 0 to 2, which the 90 degree turn lays along world y.
    box.SetOffset({0.5f, 0.0f});

    // Local x is world y: the box spans 2 units up from the object, 1 unit across.
    ExpectNear(box.bounds().min, {9.5f, 0.0f});
    ExpectNear(box.bounds().max, {10.5f, 2.0f});
    EXPECT_TRUE(box.OverlapPoint({10.0f, 1.9f}));
    EXPECT_FALSE(box.OverlapPoint({10.8f, 1.0f}));
}

TEST_F(ColliderPlacementTest, ACircleTakesTheLargerScaleAndAMirroredOffset) {
    GameObject& object = Spawn("Ghost", {0.0f, 0.0f});
    object.transform().SetLocalScale({-1.0f, 3.0f, 1.0f});
    CircleCollider2D& circle = AddCircle(object, 1.0f, true);
    circle.SetOffset({2.0f, 0.0f});

    // The offset follows the signed x scale, 2 * -1 = -2. The radius takes the larger size of the
    // two scales, 3, so the circle is 6 across.
    ExpectNear(circle.bounds().center(), {-2.0f, 0.0f});
    ExpectNear(circle.bounds().size(), {6.0f, 6.0f});
}

TEST_F(ColliderPlacementTest, ShapeChangesReachQueriesAtOnce) {
    GameObject& object = Spawn("Bed", {0.0f, 0.0f});
    CircleCollider2D& circle = AddCircle(object, 1.0f, false);
    // Querying before the change shows that later answers do not come from an outdated shape; no
    // physics step runs in between.
    EXPECT_EQ(m_world.OverlapPoint({1.5f, 0.0f}), nullptr);
    circle.SetRadius(2.0f);
    EXPECT_EQ(m_world.OverlapPoint({1.5f, 0.0f}), &circle);
    circle.SetOffset({-3.0f, 0.0f});
    // With radius 2 and its centre at x = -3, the circle ends at x = -1.
    EXPECT_EQ(m_world.OverlapPoint({1.5f, 0.0f}), nullptr);
}

TEST_F(ColliderPlacementTest, AChildColliderFollowsItsParentAtEachStep) {
    GameObject& parent = Spawn("Ghost", {0.0f, 0.0f});
    GameObject& child = m_engine.scene().CreateGameObject("Reach", &parent.transform());
    child.transform().SetLocalPosition({1.0f, 0.0f, 0.0f});
    CircleCollider2D& reach = AddCircle(child, 0.5f, true);

    parent.transform().SetPosition({5.0f, 5.0f, 0.0f});
    parent.transform().SetEulerAngles({0.0f, 0.0f, 90.0f});
    // Only the parent was moved, and the child's collider is read after a step. The child's local
    // (1, 0) turns to (0, 1), so its centre lands at (5, 6).
    StepPhysics();
    ExpectNear(reach.bounds().center(), {5.0f, 6.0f});
}

}  // namespace
}  // namespace engine
