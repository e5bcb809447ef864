/*
 * Checks how the trigger contact between two overlapping areas ends and restarts when a collider,
 * its object or its body is switched off, destroyed or changed. The base fixture builds the
 * touching pair, lets one step produce the first events and empties the log, so a test starts from
 * an established contact. Exits are read from the log straight after the change, before any step,
 * while enters and stays need a step first. In each logged event the first name is the object that
 * heard it and the second the object it heard about.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PhysicsTestScene.h"
#include "engine/core/Scene.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {
namespace {

using test::TriggerEvent;
using test::TriggerKind;
using Events = std::vector<TriggerEvent>;

constexpr Vector2 kOrigin{0.0f, 0.0f};
// Radii add up to 2 and the centres are 1.5 apart, so the circles overlap. An area at the negated
// position is also 1.5 from the origin but 3 from here, so it touches the room and not the ghost.
constexpr Vector2 kOverlapping{1.5f, 0.0f};  // two unit circles overlap here

// A room area with a ghost area inside it, touching after one step.
class TriggerLifetimeTest : public test::PhysicsTest {
protected:
    // The first step raises the enters of the pair. They are cleared here because the tests count
    // enters and compare whole event lists.
    void SetUp() override {
        StepPhysics();
        m_log.Clear();
    }

    // These refer to objects that belong to the scene. A test that destroys one must not use its
    // reference after the next step, when the object is freed.
    GameObject& m_room = SpawnArea("Room", kOrigin);
    GameObject& m_ghost = SpawnArea("Ghost", kOverlapping);
};

enum class SwitchOff { DisableCollider, DeactivateObject };

struct SwitchCase {
    const char* name;
    SwitchOff how;
    bool roomSide;  // which of the two is switched off
};

class TriggerSwitchTest : public TriggerLifetimeTest, public ::testing::WithParamInterface<SwitchCase> {
protected:
    // Target is the side being switched and Other the one that stays on, so one test body covers
    // both directions.
    GameObject& Target() { return GetParam().roomSide ? m_room : m_ghost; }
    GameObject& Other() { return GetParam().roomSide ? m_ghost : m_room; }
    // Off and on take the same route, so switching on undoes exactly what switching off did.
    void Switch(bool on) {
        if (GetParam().how == SwitchOff::DisableCollider) {
            Target().GetComponent<Collider2D>()->SetEnabled(on);
        } else {
            Target().SetActive(on);
        }
    }
};

TEST_P(TriggerSwitchTest, SwitchingOffExitsAtOnceAndSwitchingOnEntersAgain) {
    const std::string target = Target().name();
    const std::string other = Other().name();
    // An object that is still active hears its own collider leave; an inactive one hears nothing.
    const int ownExits = GetParam().how == SwitchOff::DisableCollider ? 1 : 0;

    // No step runs before the two checks, so the exits have to come from the switch itself.
    Switch(false);
    EXPECT_EQ(m_log.Count(TriggerKind::Exit, other, target), 1);
    EXPECT_EQ(m_log.Count(TriggerKind::Exit, target, other), ownExits);

    m_log.Clear();
    // Two steps while off must add nothing: neither a second exit nor a stay for a contact that
    // has ended.
    StepPhysics(2);
    EXPECT_TRUE(m_log.events().empty());

    Switch(true);
    // Switching on only makes the pair eligible again; the step finds the overlap. Both sides are
    // active by now, so both hear the enter, whichever way was used.
    StepPhysics();
    EXPECT_EQ(m_log.Count(TriggerKind::Enter, other, target), 1);
    EXPECT_EQ(m_log.Count(TriggerKind::Enter, target, other), 1);
    EXPECT_EQ(m_log.Count(TriggerKind::Exit), 0);
}

TEST_P(TriggerSwitchTest, SwitchingOffAndOnBetweenStepsStillExitsAndEntersAgain) {
    // The pair overlaps before and after, so comparing contacts from step to step would show no
    // change. The exit has to be recorded when the collider goes off, and the old contact
    // forgotten, for the step to enter again.
    Switch(false);
    Switch(true);
    StepPhysics();
    EXPECT_EQ(m_log.Count(TriggerKind::Exit, Other().name(), Target().name()), 1);
    EXPECT_EQ(m_log.Count(TriggerKind::Enter, Other().name(), Target().name()), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Ways, TriggerSwitchTest,
    ::testing::Values(SwitchCase{"RoomColliderDisabled", SwitchOff::DisableCollider, true},
                      SwitchCase{"GhostColliderDisabled", SwitchOff::DisableCollider, false},
                      SwitchCase{"RoomDeactivated", SwitchOff::DeactivateObject, true},
                      SwitchCase{"GhostDeactivated", SwitchOff::DeactivateObject, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TriggerLifetimeTest, DestroyingAnObjectSendsExitNamingItToTheOtherSide) {
    // Exit is sent during the call, while the ghost can still be named.
    m_engine.scene().Destroy(m_ghost);
    EXPECT_EQ(m_log.Count(TriggerKind::Exit, "Room", "Ghost"), 1);

    m_log.Clear();
    StepPhysics(3);  // the ghost is freed after the first of these frames
    EXPECT_TRUE(m_log.events().empty());
}

TEST_F(TriggerLifetimeTest, DestroyingOnlyTheColliderSendsExitToBothObjects) {
    // The ghost object itself stays alive and active, so unlike in the test above it hears the
    // exit too.
    m_engine.scene().Destroy(*m_ghost.GetComponent<Collider2D>());
    EXPECT_EQ(m_log.events(),
              (Events{{TriggerKind::Exit, "Room", "Ghost"}, {TriggerKind::Exit, "Ghost", "Room"}}));

    m_log.Clear();
    StepPhysics(3);
    EXPECT_TRUE(m_log.events().empty());
}

// A grave that takes itself away when the ghost walks in: its collider goes off, its object
// inactive and destroyed, all inside its own enter.
TEST_F(TriggerLifetimeTest, AnAreaRemovingItselfInItsEnterStillLetsTheOtherSideEnterFirst) {
    GameObject& grave = SpawnArea("Grave", -kOverlapping);
    // The handler runs in the middle of the step's event delivery, so the engine has to cope with
    // a contact that vanishes while it is being reported.
    grave.GetComponent<test::TriggerProbe>()->onEnter = [&grave](Collider2D&) {
        grave.GetComponent<Collider2D>()->SetEnabled(false);
        grave.SetActive(false);
        grave.scene().Destroy(grave);
    };
    StepPhysics();
    // Room's enter comes first, then the grave's, whose handler removes it. The three removals
    // give Room a single exit, and the grave, inactive by then, hears none. The untouched pair of
    // room and ghost still gets its stays.
    EXPECT_EQ(m_log.events(), (Events{{TriggerKind::Enter, "Room", "Grave"},
                                      {TriggerKind::Enter, "Grave", "Room"},
                                      {TriggerKind::Exit, "Room", "Grave"},
                                      {TriggerKind::Stay, "Room", "Ghost"},
                                      {TriggerKind::Stay, "Ghost", "Room"}}));

    m_log.Clear();
    StepPhysics(3);
    // Three steps with one stay for each of two sides make 6. The second check shows that the log
    // holds nothing else.
    EXPECT_EQ(m_log.Count(TriggerKind::Stay), 6);
    EXPECT_EQ(m_log.Count(TriggerKind::Stay), static_cast<int>(m_log.events().size()));
}

TEST_F(TriggerLifetimeTest, AHandlerDestroyingTheOtherObjectGetsItsExitAfterTheEnter) {
    // A handle is kept in place of a reference because the bullet is destroyed during the step,
    // and the handle can still be asked whether it is null.
    const Handle<GameObject> bullet = SpawnArea("Bullet", -kOverlapping);
    m_room.GetComponent<test::TriggerProbe>()->onEnter = [](Collider2D& other) {
        other.scene().Destroy(other.gameObject());
    };
    StepPhysics();
    EXPECT_EQ(m_log.Count(TriggerKind::Enter, "Room", "Bullet"), 1);
    EXPECT_EQ(m_log.Count(TriggerKind::Exit, "Room", "Bullet"), 1);
    EXPECT_EQ(m_log.Count(TriggerKind::Enter, "Bullet", "Room"), 0);  // it was gone before its turn
    EXPECT_TRUE(bullet.IsNull());

    // The room and the ghost still touch and go on staying, so only exits and enters are counted
    // here, not an empty log.
    m_log.Clear();
    StepPhysics(3);
    EXPECT_EQ(m_log.Count(TriggerKind::Exit), 0);
    EXPECT_EQ(m_log.Count(TriggerKind::Enter), 0);
}

TEST_F(TriggerLifetimeTest, AddingARigidbodyRestartsTheContactsOfTheCollidersItCarries) {
    // The collider now belongs to a body, so its old contact ends at once and the next step
    // reports a new one, although nothing has moved.
    m_ghost.AddComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Kinematic);
    EXPECT_EQ(m_log.Count(TriggerKind::Exit, "Room", "Ghost"), 1);
    StepPhysics();
    EXPECT_EQ(m_log.Count(TriggerKind::Enter, "Room", "Ghost"), 1);
    EXPECT_NE(m_ghost.GetComponent<Collider2D>()->attachedRigidbody(), nullptr);

    m_log.Clear();
    // Removing the body restarts the contact again. Both events are read after the step here, so
    // the test does not fix when the exit is sent.
    m_engine.scene().Destroy(*m_ghost.GetComponent<Rigidbody2D>());
    StepPhysics();
    EXPECT_EQ(m_log.Count(TriggerKind::Exit, "Room", "Ghost"), 1);
    EXPECT_EQ(m_log.Count(TriggerKind::Enter, "Room", "Ghost"), 1);
    EXPECT_EQ(m_ghost.GetComponent<Collider2D>()->attachedRigidbody(), nullptr);
}

TEST_F(TriggerLifetimeTest, ChangingIsTriggerRestartsTheContacts) {
    // The pair still reports trigger events with the ghost's own flag off, so the contact comes
    // back after the exit.
    m_ghost.GetComponent<Collider2D>()->SetIsTrigger(false);
    EXPECT_EQ(m_log.Count(TriggerKind::Exit, "Room", "Ghost"), 1);
    StepPhysics();
    EXPECT_EQ(m_log.Count(TriggerKind::Enter, "Room", "Ghost"), 1);
}

}  // namespace
}  // namespace engine
