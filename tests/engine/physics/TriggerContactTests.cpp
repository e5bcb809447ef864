/*
 * Checks which trigger calls the physics world sends, to whom and in which order. Each test places
 * circles and boxes with probes through the PhysicsTest fixture, steps the world, and compares the
 * shared log with what it expects; moves and other changes show up in the log only after the next
 * step. Counts add up over a test unless the log is cleared in between. Two parameterised suites
 * repeat one scenario over kinds of bodies and over ways of disturbing an area at rest.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "PhysicsTestScene.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {
namespace {

using test::TriggerEvent;
using test::TriggerKind;
using Events = std::vector<TriggerEvent>;

constexpr Vector2 kOrigin{0.0f, 0.0f};
// The unit circles need a distance below 2 to touch, so 10 is well clear of one at the origin.
constexpr Vector2 kFarAway{10.0f, 0.0f};
constexpr Vector2 kOverlapping{1.5f, 0.0f};  // two unit circles overlap here
// A pair reaches from 1 unit before its spot to 2.5 after it (1.5 offset plus radius 1), so the
// next pair, starting at 9, stays out of reach.
constexpr float kRowSpacing = 10.0f;         // units between independent pairs
constexpr int kLonelyLayer = 9;              // meets nothing once a test says so

class TriggerContactTest : public test::PhysicsTest {};

TEST_F(TriggerContactTest, EntersOnceStaysEveryStepAndExitsOnce) {
    // Joins the world first, which puts Room before Ghost in each couple of calls expected below.
    SpawnArea("Room", kOrigin);
    GameObject& ghost = SpawnArea("Ghost", kFarAway);
    StepPhysics();
    EXPECT_TRUE(m_log.events().empty());

    MoveTo(ghost, kOverlapping);
    StepPhysics();
    // The step that finds the contact sends its first stays as well, after both enters. Comparing
    // the whole list pins down the order too.
    EXPECT_EQ(m_log.events(), (Events{{TriggerKind::Enter, "Room", "Ghost"},
                                      {TriggerKind::Enter, "Ghost", "Room"},
                                      {TriggerKind::Stay, "Room", "Ghost"},
                                      {TriggerKind::Stay, "Ghost", "Room"}}));

    m_log.Clear();
    // Three steps give exactly three stays on each side and no new enter.
    StepPhysics(3);
    EXPECT_EQ(m_log.Count(TriggerKind::Stay, "Room", "Ghost"), 3);
    EXPECT_EQ(m_log.Count(TriggerKind::Stay, "Ghost", "Room"), 3);
    EXPECT_EQ(m_log.Count(TriggerKind::Enter), 0);

    m_log.Clear();
    MoveTo(ghost, kFarAway);
    StepPhysics();
    // Comparing the full list also proves that the step ending the contact sends no stay.
    EXPECT_EQ(m_log.events(),
              (Events{{TriggerKind::Exit, "Room", "Ghost"}, {TriggerKind::Exit, "Ghost", "Room"}}));

    m_log.Clear();
    StepPhysics(2);
    EXPECT_TRUE(m_log.events().empty());
}

// How the room and the visitor are built: Box2D makes no contacts between two static or
// kinematic bodies, so each kind of body must still meet the others.
struct VisitorCase {
    // Becomes the last part of the test's name, so it must be unique in the suite and made of
    // letters, digits or underscores.
    const char* name;
    bool roomIsTrigger;
    bool visitorIsTrigger;
    // Without a value the visitor gets no Rigidbody2D at all, only its collider.
    std::optional<RigidbodyType2D> visitorBody;
};

class TriggerVisitorTest : public test::PhysicsTest, public ::testing::WithParamInterface<VisitorCase> {};

TEST_P(TriggerVisitorTest, MovingInAndOutByTransformEntersAndExits) {
    const VisitorCase& param = GetParam();
    GameObject& room = Spawn("Room", kOrigin);
    // The box reaches 1 unit from the origin and the visitor's circle, centred at 1.5, reaches
    // back to 0.5, so they overlap by half a unit.
    AddBox(room, {2.0f, 2.0f}, param.roomIsTrigger);
    // Only the room carries a probe, so every count below is seen from its side.
    AddProbe(room);
    GameObject& visitor = Spawn("Visitor", kFarAway);
    if (param.visitorBody)
        visitor.AddComponent<Rigidbody2D>()->SetBodyType(*param.visitorBody);
    AddCircle(visitor, kUnitRadius, param.visitorIsTrigger);
    // One step apart first, so the enter below comes from the move and not from being created in
    // contact.
    StepPhysics();

    MoveTo(visitor, kOverlapping);
    StepPhysics();
    EXPECT_EQ(m_log.Count(TriggerKind::Enter, "Room", "Visitor"), 1);

    MoveTo(visitor, kFarAway);
    StepPhysics();
    EXPECT_EQ(m_log.Count(TriggerKind::Exit, "Room", "Visitor"), 1);
    // Still one enter in total: leaving must not count as coming in again.
    EXPECT_EQ(m_log.Count(TriggerKind::Enter, "Room", "Visitor"), 1);
}

// In every row at least one of the two is a trigger, as two solids would send nothing. The room
// never has a body of its own.
INSTANTIATE_TEST_SUITE_P(
    Bodies, TriggerVisitorTest,
    ::testing::Values(VisitorCase{"TriggerMeetsTrigger", true, true, std::nullopt},
                      VisitorCase{"TriggerMeetsStaticSolid", true, false, std::nullopt},
                      VisitorCase{"SolidMeetsMovingTrigger", false, true, std::nullopt},
                      VisitorCase{"TriggerMeetsKinematicSolid", true, false, RigidbodyType2D::Kinematic},
                      VisitorCase{"SolidMeetsKinematicTrigger", false, true, RigidbodyType2D::Kinematic},
                      VisitorCase{"TriggerMeetsDynamicSolid", true, false, RigidbodyType2D::Dynamic}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TriggerContactTest, SolidCollidersSendNoTriggerCalls) {
    SpawnSolid("Wall", kOrigin);
    // Overlaps the wall from the start, and both carry probes, so a call to either side would
    // reach the log.
    GameObject& prop = SpawnSolid("Prop", kOverlapping);
    prop.AddComponent<Rigidbody2D>();
    StepPhysics(3);
    EXPECT_TRUE(m_log.events().empty());
}

// Box2D lets bodies at rest fall asleep after half a second and then stops looking at their
// contacts; a static collider never wakes anything by itself.
TEST_F(TriggerContactTest, AnAreaLongAtRestStillSeesStaticCollidersChangeAroundIt) {
    // Has to cover more than that half second of rest: with steps of 1/120 s or shorter, 60 would
    // be too few.
    constexpr int kRestSteps = 60;
    SpawnArea("Room", kOrigin);
    StepPhysics(kRestSteps);
    // Has no Rigidbody2D, so nothing but the resting area can notice that it appeared.
    GameObject& prop = SpawnSolid("Prop", kOverlapping);
    StepPhysics();
    EXPECT_EQ(m_log.Count(TriggerKind::Enter, "Room", "Prop"), 1);

    StepPhysics(kRestSteps);
    MoveTo(prop, kFarAway);
    StepPhysics();
    EXPECT_EQ(m_log.Count(TriggerKind::Exit, "Room", "Prop"), 1);

    StepPhysics(kRestSteps);
    MoveTo(prop, kOverlapping);
    StepPhysics();
    // The log is never cleared here, so this is the first enter plus the one from coming back.
    EXPECT_EQ(m_log.Count(TriggerKind::Enter, "Room", "Prop"), 2);

    StepPhysics(kRestSteps);
    // Ends the contact without moving anything: the radii now add up to 1.1, less than the
    // distance of 1.5.
    prop.GetComponent<CircleCollider2D>()->SetRadius(0.1f);
    StepPhysics();
    EXPECT_EQ(m_log.Count(TriggerKind::Exit, "Room", "Prop"), 2);
}

// Areas at rest sleep between steps and their transforms are not read again until they
// change; each way of changing a resting area, or its parent, must still be seen.
struct RestingChange {
    const char* name;
    // Must part the guest at the origin from the host at (1.5, 0), by distance, size or layers,
    // since the test expects exactly one exit afterwards.
    std::function<void(GameObject& area, GameObject& parent, PhysicsWorld& world)> apply;
};

class RestingAreaTest : public test::PhysicsTest, public ::testing::WithParamInterface<RestingChange> {};

TEST_P(RestingAreaTest, AChangeAfterALongRestEndsTheContact) {
    constexpr int kRestSteps = 60;
    GameObject& parent = Spawn("Parent", kOrigin);
    GameObject& guest = SpawnArea("Guest", kOrigin);
    // Both stand at the origin, so the guest's place is the same under its new parent.
    guest.transform().SetParent(&parent.transform());
    SpawnArea("Host", kOverlapping);
    // Done for every case and before the rest, so that in the case that uses this layer the area's
    // own change of layer is the only news after it.
    m_world.layers().SetCollision(kLonelyLayer, 0, false);
    StepPhysics(kRestSteps);
    // The contact must exist before the change; otherwise the missing exit below would say nothing
    // about resting areas.
    ASSERT_EQ(m_log.Count(TriggerKind::Enter, "Host", "Guest"), 1);

    GetParam().apply(guest, parent, m_world);
    StepPhysics();
    EXPECT_EQ(m_log.Count(TriggerKind::Exit, "Host", "Guest"), 1);
    // The first of the 60 steps already sends a stay along with the enter, and the step after the
    // change sends none, so the total is exactly 60.
    EXPECT_EQ(m_log.Count(TriggerKind::Stay, "Host", "Guest"), kRestSteps);
}

INSTANTIATE_TEST_SUITE_P(
    Changes, RestingAreaTest,
    ::testing::Values(
        RestingChange{"ItsParentMoves",
                      [](GameObject&, GameObject& parent, PhysicsWorld&) { parent.transform().SetPosition({kFarAway.x, kFarAway.y, 0.0f}); }},
        RestingChange{"ItsParentShrinks",
                      [](GameObject&, GameObject& parent, PhysicsWorld&) {
                          // The guest sits on its parent's origin and does not move, but its
                          // circle scales to a radius of 0.1: 0.1 + 1 is less than 1.5.
                          parent.transform().SetLocalScale({0.1f, 0.1f, 1.0f});
                      }},
        RestingChange{"ItLeavesItsParentForAFarOne",
                      [](GameObject& area, GameObject&, PhysicsWorld&) {
                          GameObject& far = area.scene().CreateGameObject("Far");
                          far.transform().SetPosition({kFarAway.x, kFarAway.y, 0.0f});
                          // Keeping the local position carries the guest along to (10, 0). Keeping
                          // the world position would leave it touching the host.
                          area.transform().SetParent(&far.transform(), /*worldPositionStays=*/false);
                      }},
        RestingChange{"ItTakesALayerThatMeetsNothing",
                      [](GameObject& area, GameObject&, PhysicsWorld&) { area.SetLayer(kLonelyLayer); }},
        RestingChange{"TheLayerMatrixChanges",
                      [](GameObject&, GameObject&, PhysicsWorld& world) {
                          // Both areas are on layer 0, so turning off that layer's contact with
                          // itself parts them though neither object changed.
                          world.layers().SetCollision(0, 0, false);
                      }},
        RestingChange{"ItsCircleShrinks",
                      [](GameObject& area, GameObject&, PhysicsWorld&) {
                          // The change is to the collider alone; the transform stays as it was.
                          area.GetComponent<CircleCollider2D>()->SetRadius(0.1f);
                      }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TriggerContactTest, ReachesEveryActiveAndEnabledComponentOfBothObjects) {
    GameObject& room = SpawnArea("Room", kOrigin);
    AddProbe(room);
    // Room now has three probes, one of them disabled, so one contact gives it two enters while
    // Ghost's single probe gets one.
    AddProbe(room).SetEnabled(false);
    SpawnArea("Ghost", kOverlapping);
    StepPhysics();
    EXPECT_EQ(m_log.Count(TriggerKind::Enter, "Room", "Ghost"), 2);
    EXPECT_EQ(m_log.Count(TriggerKind::Enter, "Ghost", "Room"), 1);
}

TEST_F(TriggerContactTest, CollidersOfOneObjectOrOneBodyNeverTouch) {
    GameObject& bed = SpawnArea("Bed", kOrigin);
    // A solid box inside the bed's own trigger circle: a pair that would send calls if it were on
    // two separate objects.
    AddBox(bed, {1.0f, 1.0f}, false);

    GameObject& ghost = Spawn("Ghost", {kRowSpacing, 0.0f});
    ghost.AddComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Kinematic);
    AddCircle(ghost, kUnitRadius, true);
    AddProbe(ghost);
    // A child without a Rigidbody2D of its own: its circle belongs to the body of Ghost above it,
    // as the last check confirms.
    GameObject& reach = m_engine.scene().CreateGameObject("Reach", &ghost.transform());
    AddCircle(reach, kUnitRadius, true);
    AddProbe(reach);

    StepPhysics(2);
    EXPECT_TRUE(m_log.events().empty());
    EXPECT_EQ(reach.GetComponent<Collider2D>()->attachedRigidbody(), ghost.GetComponent<Rigidbody2D>());
}

TEST_F(TriggerContactTest, PairsGoOutInTheOrderTheirCollidersJoinedTheWorld) {
    // Pair i is area i and area (last - i), each pair far from the others. Area 0 then
    // joins again, last, while Box2D hands it its old place in its tree.
    constexpr int kPairs = 4;
    constexpr int kAreas = 2 * kPairs;
    auto name = [](int area) { return "A" + std::to_string(area); };
    std::vector<GameObject*> areas;
    for (int i = 0; i < kAreas; ++i) {
        // The second half runs backwards over the pairs: area 5 gets pair 8 - 1 - 5 = 2 and so
        // meets area 2 at (20, 0), standing at (21.5, 0).
        const int pair = i < kPairs ? i : kAreas - 1 - i;
        const Vector2 spot{pair * kRowSpacing, 0.0f};
        areas.push_back(&SpawnArea(name(i), i < kPairs ? spot : spot + kOverlapping));
    }
    // Switching the collider off and on takes it out of the world and adds it at the end, making
    // the order 1 to 7, then 0. No step has run yet, so no exit is due.
    areas.front()->GetComponent<Collider2D>()->SetEnabled(false);
    areas.front()->GetComponent<Collider2D>()->SetEnabled(true);
    StepPhysics();

    Events expected;
    // All enters of the step go out before the first stay, each group in the same order of pairs.
    for (TriggerKind kind : {TriggerKind::Enter, TriggerKind::Stay}) {
        for (int i = 1; i <= kPairs; ++i) {
            // For i = 1 to 3 the pair is i and 7 - i: 1 and 6, 2 and 5, 3 and 4. For i = 4 it is 7
            // and 0, with 7 first because area 0 joined again after it.
            const std::string first = name(i % kPairs == 0 ? kAreas - 1 : i);
            const std::string second = name(i % kPairs == 0 ? 0 : kAreas - 1 - i);
            expected.push_back({kind, first, second});
            expected.push_back({kind, second, first});
        }
    }
    EXPECT_EQ(m_log.events(), expected);
}

TEST_F(TriggerContactTest, AStepSendsExitsThenEntersThenStays) {
    GameObject& leaving = SpawnArea("Leaving", kOverlapping);
    SpawnArea("Stayer", kOrigin);
    const Vector2 otherRow{0.0f, kRowSpacing};
    SpawnArea("Host", otherRow);
    GameObject& arriving = SpawnArea("Arriving", otherRow + kFarAway);
    StepPhysics();
    // Drops the enter and stay of Leaving and Stayer, so the log holds the next step only.
    m_log.Clear();

    MoveTo(leaving, kFarAway);
    MoveTo(arriving, otherRow + kOverlapping);
    // Touches Stayer from the other side at (-1.5, 0), so Stayer loses one contact and gains
    // another in the same step.
    SpawnArea("Newcomer", -kOverlapping);
    // The earlier collider of a pair decides first: Stayer with Newcomer (2, 5) goes before Host
    // with Arriving (3, 4), although Newcomer joined last.
    StepPhysics();
    // Pairs by their colliders' joining: Leaving 1, Stayer 2, Host 3, Arriving 4, Newcomer 5.
    EXPECT_EQ(m_log.events(), (Events{{TriggerKind::Exit, "Leaving", "Stayer"},
                                      {TriggerKind::Exit, "Stayer", "Leaving"},
                                      {TriggerKind::Enter, "Stayer", "Newcomer"},
                                      {TriggerKind::Enter, "Newcomer", "Stayer"},
                                      {TriggerKind::Enter, "Host", "Arriving"},
                                      {TriggerKind::Enter, "Arriving", "Host"},
                                      {TriggerKind::Stay, "Stayer", "Newcomer"},
                                      {TriggerKind::Stay, "Newcomer", "Stayer"},
                                      {TriggerKind::Stay, "Host", "Arriving"},
                                      {TriggerKind::Stay, "Arriving", "Host"}}));
}

}  // namespace
}  // namespace engine
