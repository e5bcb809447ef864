/*
 * Tests ray casts and overlap queries against a fixed row of three colliders on the x axis. The
 * fixture builds the row before each test; the tests then query the world with different masks and
 * trigger settings and compare the collider, point and distance they get. No step runs before a
 * test's first query, so newly added colliders must be found at once. A moved object is different:
 * its new place counts only after SyncTransforms or a step.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "PhysicsTestScene.h"
#include "engine/physics/PhysicsLayers.h"

namespace engine {
namespace {

constexpr int kPropLayer = 11;
constexpr int kWallLayer = 12;
constexpr float kTolerance = 1e-4f;
constexpr Vector2 kRight{1.0f, 0.0f};
constexpr float kLongRay = 20.0f;  // units

void ExpectNear(Vector2 actual, Vector2 expected) {
    EXPECT_NEAR(actual.x, expected.x, kTolerance);
    EXPECT_NEAR(actual.y, expected.y, kTolerance);
}

// Keeps the order of the query's result, so a comparison checks the order as well as the content.
std::vector<std::string> NamesOf(const std::vector<Collider2D*>& colliders) {
    std::vector<std::string> names;
    for (const Collider2D* collider : colliders) names.push_back(collider->gameObject().name());
    return names;
}

// Along the x axis from the origin: a trigger at 3, a door (prop) at 5 and a wall at 8, the
// door and the wall one unit thick.
class PhysicsQueryTest : public test::PhysicsTest {
protected:
    // The order of these calls is the order in which the colliders join the world, and the overlap
    // test depends on it. Along x the door covers 4.5 to 5.5, the wall 7.5 to 8.5 and the sensor
    // 2.5 to 3.5; door and wall reach from y -2 to 2.
    void SetUp() override {
        AddBox(m_door, {1.0f, 4.0f}, false);
        m_door.SetLayer(kPropLayer);
        AddBox(m_wall, {1.0f, 4.0f}, false);
        m_wall.SetLayer(kWallLayer);
        AddCircle(m_sensor, 0.5f, true);
    }

    // A miss gives "none" without reading the collider, so tables of cases can expect a miss by
    // name.
    static std::string NameOf(const RaycastHit2D& hit) {
        return hit ? hit.collider->gameObject().name() : "none";
    }

    GameObject& m_door = Spawn("Door", {5.0f, 0.0f});
    GameObject& m_wall = Spawn("Wall", {8.0f, 0.0f});
    GameObject& m_sensor = Spawn("Sensor", {3.0f, 0.0f});
};

TEST_F(PhysicsQueryTest, RaycastReportsTheNearestSolidHit) {
    const RaycastHit2D hit = m_world.Raycast({0.0f, 0.0f}, kRight, kLongRay);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider, m_door.GetComponent<Collider2D>());
    // The door's near face is at 5 - 0.5 = 4.5, which is 0.225 of the 20 unit ray. The sensor at
    // 2.5 is nearer but is a trigger, which the default filter leaves out.
    ExpectNear(hit.point, {4.5f, 0.0f});
    ExpectNear(hit.normal, {-1.0f, 0.0f});
    EXPECT_NEAR(hit.distance, 4.5f, kTolerance);
    EXPECT_NEAR(hit.fraction, 4.5f / kLongRay, kTolerance);
}

TEST_F(PhysicsQueryTest, RaycastHonoursMasksTriggersLengthAndDirection) {
    struct Case {
        const char* name;
        Vector2 origin;
        Vector2 direction;
        float distance;
        QueryFilter filter;
        std::string expected;
        float expectedDistance;
    };
    // A bare mask works as a filter and still skips triggers. The distances below run to near
    // faces: 8 - 0.5 = 7.5 for the wall from the origin, and 2.5 for the same wall from x 5.
    const LayerMask wallOnly = LayerMask::Of(kWallLayer);
    const std::vector<Case> cases{
        {"masked door is skipped", {0, 0}, kRight, kLongRay, wallOnly, "Wall", 7.5f},
        {"triggers are skipped unless asked",
         {0, 0},
         kRight,
         kLongRay,
         {LayerMask::All(), QueryTriggers::Collide},
         "Sensor",
         2.5f},
        {"too short to reach", {0, 0}, kRight, 4.0f, {}, "none", 0.0f},
        {"direction needs no unit length", {0, 0}, {2.0f, 0.0f}, kLongRay, {}, "Door", 4.5f},
        {"away from everything", {0, 0}, {-1.0f, 0.0f}, kLongRay, {}, "none", 0.0f},
        {"zero direction", {0, 0}, {0.0f, 0.0f}, kLongRay, {}, "none", 0.0f},
        {"zero distance", {0, 0}, kRight, 0.0f, {}, "none", 0.0f},
        {"starting inside the door hits it at once", {5.0f, 0.0f}, kRight, kLongRay, {}, "Door", 0.0f},
        {"starting inside a masked door", {5.0f, 0.0f}, kRight, kLongRay, wallOnly, "Wall", 2.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const RaycastHit2D hit = m_world.Raycast(c.origin, c.direction, c.distance, c.filter);
        EXPECT_EQ(NameOf(hit), c.expected);
        // Rows that expect "none" carry a distance of 0 only to fill the field; it is not
        // compared.
        if (hit) {
            EXPECT_NEAR(hit.distance, c.expectedDistance, kTolerance);
        }
    }
}

TEST_F(PhysicsQueryTest, ARayFromInsideHitsAtItsOriginWithTheNormalAgainstIt) {
    // Off the door's centre on purpose, so that a hit point taken from the centre would fail the
    // check.
    const Vector2 inside{5.2f, 0.5f};
    const Vector2 up{0.0f, 1.0f};
    const RaycastHit2D hit = m_world.Raycast(inside, up, kLongRay);
    ASSERT_TRUE(hit);
    EXPECT_EQ(NameOf(hit), "Door");
    ExpectNear(hit.point, inside);
    // The ray starts inside and crosses no face, so the normal is its direction reversed, here (0,
    // -1).
    ExpectNear(hit.normal, -up);
    EXPECT_EQ(hit.fraction, 0.0f);
}

TEST_F(PhysicsQueryTest, RaycastAllListsEveryHitNearestFirst) {
    // Sorted by distance, 2.5, 4.5 and 7.5. The order of joining would have put the sensor last.
    const std::vector<RaycastHit2D> hits =
        m_world.RaycastAll({0.0f, 0.0f}, kRight, kLongRay, {LayerMask::All(), QueryTriggers::Collide});
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(NameOf(hits[0]), "Sensor");
    EXPECT_EQ(NameOf(hits[1]), "Door");
    EXPECT_EQ(NameOf(hits[2]), "Wall");
    EXPECT_NEAR(hits[2].distance, 7.5f, kTolerance);

    EXPECT_EQ(m_world.RaycastAll({0.0f, 0.0f}, kRight, kLongRay, LayerMask::Of(kWallLayer)).size(), 1u);
}

TEST_F(PhysicsQueryTest, OverlapQueriesFindCollidersInJoiningOrder) {
    const QueryFilter withTriggers{LayerMask::All(), QueryTriggers::Collide};
    // The circle covers x 3 to 5 and so overlaps the sensor's right half and the door's left half.
    // The sensor comes second because its collider was added last.
    EXPECT_EQ(NamesOf(m_world.OverlapCircleAll({4.0f, 0.0f}, 1.0f, withTriggers)),
              (std::vector<std::string>{"Door", "Sensor"}));
    EXPECT_EQ(NamesOf(m_world.OverlapCircleAll({4.0f, 0.0f}, 1.0f)), (std::vector<std::string>{"Door"}));
    EXPECT_EQ(m_world.OverlapCircle({4.0f, 0.0f}, 1.0f, LayerMask::Of(kWallLayer)), nullptr);
    // Reaches from 5.5 to 7.5 and just touches both the door and the wall; the door is returned,
    // having joined first.
    EXPECT_EQ(m_world.OverlapCircle({6.5f, 0.0f}, 1.0f), m_door.GetComponent<Collider2D>());

    // The wall ends at y 2, so 1.9 lies inside and 2.1 outside.
    EXPECT_EQ(m_world.OverlapPoint({8.2f, 1.9f}), m_wall.GetComponent<Collider2D>());
    EXPECT_EQ(m_world.OverlapPoint({8.2f, 2.1f}), nullptr);
    EXPECT_EQ(m_world.OverlapPoint({3.0f, 0.0f}), nullptr);
    EXPECT_EQ(m_world.OverlapPoint({3.0f, 0.0f}, withTriggers), m_sensor.GetComponent<Collider2D>());
}

TEST_F(PhysicsQueryTest, QueriesSeeMovesAfterTheNextStepOrASync) {
    const Vector2 aside{5.0f, 10.0f};
    MoveTo(m_door, aside);
    // MoveTo writes only the transform, so this query still finds the door at its old place.
    EXPECT_EQ(NameOf(m_world.Raycast({0.0f, 0.0f}, kRight, kLongRay)), "Door");
    m_world.SyncTransforms();
    EXPECT_EQ(NameOf(m_world.Raycast({0.0f, 0.0f}, kRight, kLongRay)), "Wall");

    MoveTo(m_door, {5.0f, 0.0f});
    StepPhysics();
    EXPECT_EQ(NameOf(m_world.Raycast({0.0f, 0.0f}, kRight, kLongRay)), "Door");
}

TEST_F(PhysicsQueryTest, ADisabledColliderIsOutOfEveryQuery) {
    Collider2D& door = *m_door.GetComponent<Collider2D>();
    // No step or sync follows: disabling takes the collider out at once, and its bounds shrink to
    // nothing.
    door.SetEnabled(false);
    EXPECT_EQ(NameOf(m_world.Raycast({0.0f, 0.0f}, kRight, kLongRay)), "Wall");
    EXPECT_EQ(m_world.OverlapPoint({5.0f, 0.0f}), nullptr);
    EXPECT_FALSE(door.OverlapPoint({5.0f, 0.0f}));
    EXPECT_EQ(door.bounds().size(), Vector2::Zero());
}

}  // namespace
}  // namespace engine
