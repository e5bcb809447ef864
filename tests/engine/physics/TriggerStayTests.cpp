#include <gtest/gtest.h>

#include "PhysicsTestScene.h"
#include "engine/core/Scene.h"

namespace engine {
namespace {

using test::TriggerKind;

constexpr Vector2 kOrigin{0.0f, 0.0f};
constexpr Vector2 kOverlapping{1.5f, 0.0f};  // two unit circles overlap here

// Handles no trigger call: its first stay teaches it to ignore them.
class Bystander final : public Component {};

// Stays go only to objects with a component that may take them; who counts as one follows
// components as they are added, learn to ignore stays, are disabled and destroyed.
class TriggerStayTest : public test::PhysicsTest {
protected:
    void SetUp() override {
        AddCircle(m_room, kUnitRadius, /*trigger=*/true);
        m_room.AddComponent<Bystander>();
        StepPhysics(2);  // the pair has entered, and the bystander has met its first stay
        m_log.Clear();
    }

    // The stays `receiver` got from the other object over the next `steps` steps.
    int StaysOver(int steps, const char* receiver, const char* other) {
        m_log.Clear();
        StepPhysics(steps);
        return m_log.Count(TriggerKind::Stay, receiver, other);
    }

    GameObject& m_room = Spawn("Room", kOrigin);
    GameObject& m_ghost = SpawnArea("Ghost", kOverlapping);
};

TEST_F(TriggerStayTest, AComponentAddedDuringTheContactGetsItsStaysButNoEnter) {
    EXPECT_EQ(StaysOver(2, "Ghost", "Room"), 2);
    AddProbe(m_room);
    EXPECT_EQ(StaysOver(3, "Room", "Ghost"), 3);
    EXPECT_EQ(m_log.Count(TriggerKind::Enter), 0);
}

TEST_F(TriggerStayTest, DisablingTakesStaysAwayUntilEnabledAgain) {
    test::TriggerProbe& probe = AddProbe(m_room);
    probe.SetEnabled(false);
    EXPECT_EQ(StaysOver(2, "Room", "Ghost"), 0);
    probe.SetEnabled(true);
    EXPECT_EQ(StaysOver(2, "Room", "Ghost"), 2);
}

TEST_F(TriggerStayTest, DestroyingOneTakerLeavesTheOthersOfItsObjectTheirStays) {
    test::TriggerProbe& first = AddProbe(m_room);
    AddProbe(m_room);
    m_engine.scene().Destroy(first);
    EXPECT_EQ(StaysOver(2, "Room", "Ghost"), 2);

    m_engine.scene().Destroy(*m_ghost.GetComponent<test::TriggerProbe>());
    EXPECT_EQ(StaysOver(2, "Ghost", "Room"), 0);
    EXPECT_EQ(m_log.Count(TriggerKind::Stay, "Room", "Ghost"), 2);
}

}  // namespace
}  // namespace engine
