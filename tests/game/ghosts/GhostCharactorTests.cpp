/*
 * Checks the ghost's skill formulas as plain functions, then the ghost itself in a stepped scene.
 * The fixture tests follow one path: a room is built and given a sleeper, a ghost is spawned and
 * made active with a list of rooms, then it is hit or told to attack while engine time is stepped.
 * Results are read from the ghost, from the static GameResponse events and from counters in
 * GameMain and the save data. Random choices are checked through repeated draws or by comparing
 * the random generator's state.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "GhostTest.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "game/data/GameSaveController.h"
#include "game/ghosts/GhostCharactor.h"
#include "game/ghosts/GhostSkillRules.h"
#include "game/match/GameMain.h"
#include "game/match/GameResponse.h"
#include "game/survivors/AIBuildController.h"
#include "game/survivors/BaseCharactor.h"
#include "game/world/RoomController.h"
#include "game/world/RoomPropsObj.h"

namespace ghost_test {
namespace {

using hushvale::GameEvent;
using hushvale::GameMain;
using hushvale::GameResponse;
using hushvale::GhostCharactor;
using hushvale::GhostSkillRules;
using hushvale::StoryType;

constexpr double kFrame = 0.05;

// With a whole door the rows fit ghost x 80 - 30: 0.5 gives 10 and 0.3 gives -6, so a negative
// time is a real result and is not cut off at zero. A healthy ghost gets 50 against a half-broken
// door as well, and inputs outside 0 to 1 stay at that same ceiling.
TEST(GhostSkillRulesTest, DoorAttackTimeTrustsTheGhostsBloodAndFearsAWholeDoor) {
    struct Case {
        float ghost;
        float door;
        float seconds;
    };
    for (const Case& c : {Case{1.0f, 1.0f, 50.0f}, Case{1.0f, 0.5f, 50.0f}, Case{0.5f, 1.0f, 10.0f},
                          Case{0.3f, 1.0f, -6.0f}, Case{2.0f, -1.0f, 50.0f}}) {
        EXPECT_NEAR(GhostSkillRules::DoorAttackSeconds(c.ghost, c.door), c.seconds, 1e-4)
            << "ghost " << c.ghost << ", door " << c.door;
    }
}

// The rows fit 45 - 2 x level with a floor of 20: level 12 gives 21, while level 13 would give 19
// and is held at 20.
TEST(GhostSkillRulesTest, BerserkPeriodShrinksByLevelDownToTwentySeconds) {
    struct Case {
        int level;
        float seconds;
    };
    for (const Case& c : {Case{1, 43.0f}, Case{5, 35.0f}, Case{12, 21.0f}, Case{13, 20.0f}, Case{30, 20.0f}})
        EXPECT_FLOAT_EQ(GhostSkillRules::CrazyPeriodSeconds(c.level), c.seconds) << "level " << c.level;
}

TEST(GhostSkillRulesTest, BerserkChanceRisesAsTheDoorBreaks) {
    EXPECT_NEAR(GhostSkillRules::CrazyChance(1.0f), 0.05, 1e-12);
    EXPECT_NEAR(GhostSkillRules::CrazyChance(0.5f), 0.525, 1e-12);
    EXPECT_NEAR(GhostSkillRules::CrazyChance(0.0f), 1.0, 1e-12);
}

// The expected values fit the sine of hurt x level x 9 degrees. 0.1 x 10 gives 9 degrees, 0.5 x 20
// gives 90 and the peak of 1, and 1.0 x 20 gives 180 and no chance. The tolerance is needed
// because the sine of a rounded pi is not exactly zero.
TEST(GhostSkillRulesTest, ShockChanceRisesWithTheHitAndLevelThenFallsPastAHalfTurn) {
    struct Case {
        float hurt;
        int level;
        double chance;
    };
    for (const Case& c : {Case{0.1f, 10, std::sin(9.0 * M_PI / 180.0)}, Case{0.5f, 20, 1.0}, Case{1.0f, 20, 0.0},
                          Case{3.0f, 20, 0.0}, Case{0.0f, 20, 0.0}}) {
        EXPECT_NEAR(GhostSkillRules::ShockChance(c.hurt, c.level), c.chance, 1e-6)
            << "hurt " << c.hurt << ", level " << c.level;
    }
}

class GhostCharactorTest : public GhostTest {
protected:
    // The spawn position and the activation position are the same here, so a test that needs them
    // to differ has to call SpawnGhost and MakeActive itself.
    GhostCharactor& ActiveGhost(const std::vector<RoomController*>& rooms, engine::Vector3 at = {6.5f, 0.5f, 0.0f},
                                const std::vector<engine::Transform*>& points = {}) {
        GhostCharactor& ghost = SpawnGhost(at.xy());
        ghost.MakeActive(rooms, at, points);
        return ghost;
    }
    // Each room gets a survivor of its own id. Where the room carries a build plan it is stopped
    // before any time is stepped.
    RoomController& OccupiedRoom(int charactorId) {
        RoomController& room = BuildRoom(world_test::XDoorRoom());
        SpawnSleeper(room, charactorId);
        if (auto* plan = room.GetComponent<hushvale::AIBuildController>()) plan->StopBuild();
        return room;
    }
    engine::Transform& Point(engine::Vector3 at) {
        engine::GameObject& point = scene().CreateGameObject("GhostPoint");
        point.transform().SetPosition(at);
        return point.transform();
    }
};

TEST_F(GhostCharactorTest, TargetRoomsHaveALivingSurvivorAndAreNotTheRoomJustLeft) {
    RoomController& a = OccupiedRoom(1);
    RoomController& b = OccupiedRoom(2);
    RoomController& empty = BuildRoom(world_test::XDoorRoom());
    GhostCharactor& ghost = ActiveGhost({&a, &b, &empty});

    std::set<RoomController*> drawn;
    // The draw is random, so it is repeated: with two equally likely rooms, 40 draws would miss
    // one of them about twice in 2^40 runs. The set drops duplicates and would also show the empty
    // room if it were ever drawn.
    for (int draw = 0; draw < 40; ++draw) drawn.insert(ghost.RanTargetRoom(nullptr));
    EXPECT_EQ(drawn, (std::set<RoomController*>{&a, &b}));
    for (int draw = 0; draw < 20; ++draw) EXPECT_EQ(ghost.RanTargetRoom(&a), &b);

    b.IsDeath = true;
    EXPECT_EQ(ghost.RanTargetRoom(&a), nullptr);  // the last room alone is no candidate
    EXPECT_EQ(ghost.RanTargetRoom(&b), &a);
}

TEST_F(GhostCharactorTest, NoRoomAtAllDrawsNone) {
    GhostCharactor& ghost = ActiveGhost({});
    EXPECT_EQ(ghost.RanTargetRoom(nullptr), nullptr);
}

// The two near points both lie 5 units from the origin (3-4-5 triangles), so the order of the list
// passed to MakeActive settles the tie. Without any points the answer is the position where the
// ghost was activated.
TEST_F(GhostCharactorTest, RetreatsToTheNearestGhostPointAndTheFirstOfEquals) {
    engine::Transform& far = Point({20.0f, 0.0f, 0.0f});
    engine::Transform& near = Point({3.0f, 4.0f, 0.0f});
    engine::Transform& alsoNear = Point({-3.0f, 4.0f, 0.0f});
    GhostCharactor& ghost = ActiveGhost({}, {0.0f, 0.0f, 0.0f}, {&far, &near, &alsoNear});
    EXPECT_EQ(ghost.NearestRecoveryPos(), near.position());

    GhostCharactor& pointless = ActiveGhost({}, {1.0f, 2.0f, 0.0f});
    EXPECT_EQ(pointless.NearestRecoveryPos(), engine::Vector3(1.0f, 2.0f, 0.0f));
}

int GhostsKilledInLifeStory() {
    // The record is stored as text and is empty before the first kill, which counts as 0 because
    // std::stoi throws on an empty string.
    const std::string record =
        hushvale::GameSaveController::Instance()->GData().GetLifeStoryRecord(StoryType::杀鬼总数);
    return record.empty() ? 0 : std::stoi(record);
}

TEST_F(GhostCharactorTest, ADeadGhostIgnoresHitsSoItsDeathRunsOnce) {
    RoomController& room = BuildRoom(world_test::XDoorRoom());
    hushvale::BaseCharactor& player = SpawnSleeper(room, 0, true);
    GhostCharactor& ghost = ActiveGhost({&room});
    int defeated = 0;
    std::vector<int> deaths;
    // The counters are captured by reference and declared before the connections, so they outlive
    // them.
    auto onEvent = GameResponse::OnGameEvent.Subscribe([&defeated](GameEvent e) {
        defeated += e == GameEvent::GhostDefeated;
    });
    auto onDeath = GameResponse::OnGhostDeath.Subscribe([&deaths](int id) { deaths.push_back(id); });
    // Both totals are compared as differences, so the test does not depend on what they held
    // before.
    const int killedBefore = GhostsKilledInLifeStory();
    const int checksBefore = GameMain::Instance()->CheckGameEndCount();

    // Twice the total blood checks that blood stops at 0 instead of going negative. The two calls
    // after it reach a ghost that is already dead and must not add a second event, record or end
    // check.
    ghost.OnHurt(&room, ghost.TotalBlood() * 2.0f);
    ghost.OnHurt(&room, 50.0f);
    ghost.OnAttack(&room, 50.0f);
    // Before the match's end check: a match that ends resets its survivors.
    EXPECT_TRUE(player.IsKillGhost());
    Step(0.3, kFrame);

    EXPECT_TRUE(ghost.IsDeath());
    EXPECT_FLOAT_EQ(ghost.Blood(), 0.0f);
    EXPECT_FALSE(ghost.gameObject().activeSelf());
    EXPECT_EQ(defeated, 1);
    EXPECT_EQ(deaths, std::vector<int>{7});
    EXPECT_EQ(GhostsKilledInLifeStory(), killedBefore + 1);
    EXPECT_EQ(GameMain::Instance()->CheckGameEndCount(), checksBefore + 1);
}

TEST_F(GhostCharactorTest, OnlyAKillFromThePlayersRoomCountsInTheLifeStory) {
    RoomController& players = BuildRoom(world_test::XDoorRoom());
    SpawnSleeper(players, 0, true);
    RoomController& other = OccupiedRoom(3);
    // The kill comes once from another survivor's room and once from no room at all. The cast
    // gives both list elements the same type, and each pass spawns a new ghost because the last
    // one is dead.
    for (RoomController* room : {&other, static_cast<RoomController*>(nullptr)}) {
        const int killedBefore = GhostsKilledInLifeStory();
        GhostCharactor& ghost = ActiveGhost({&players, &other});
        ghost.OnHurt(room, ghost.TotalBlood());
        EXPECT_TRUE(ghost.IsDeath());
        EXPECT_EQ(GhostsKilledInLifeStory(), killedBefore);
    }
}

TEST_F(GhostCharactorTest, NoShockIsRolledOutsideTheDoorPhase) {
    RoomController& room = OccupiedRoom(1);
    GhostCharactor& ghost = ActiveGhost({&room});
    Step(1.5, kFrame);
    // An unchanged generator state proves that no random number was drawn, which a missing shock
    // alone would not. It is captured right before the hit, so draws made while time was stepped
    // cannot disturb the comparison.
    const engine::Random::State before = m_engine.random().state();
    ghost.OnHurt(&room, ghost.TotalBlood() * 0.25f);
    EXPECT_EQ(m_engine.random().state(), before);
    EXPECT_FALSE(ghost.IsAttackDoorState());
}

TEST_F(GhostCharactorTest, EveryHitAtTheDoorIsRolledForShock) {
    RoomController& room = OccupiedRoom(1);
    GhostCharactor& ghost = ActiveGhost({&room}, {2.5f, 0.5f, 0.0f});
    ghost.StartAttack();
    // The walk to the door may take up to 100 steps of 0.1 s. The assertion that follows stops the
    // test if the ghost never arrives, since the hits would then prove nothing.
    for (int frame = 0; frame < 100 && !ghost.IsAttackDoorState(); ++frame) Step(0.1, 0.1);
    ASSERT_TRUE(ghost.IsAttackDoorState());
    for (int hit = 0; hit < 2; ++hit) {
        const engine::Random::State before = m_engine.random().state();
        ghost.OnHurt(&room, 1.0f);
        EXPECT_NE(m_engine.random().state(), before) << "hit " << hit + 1;
    }
}

TEST_F(GhostCharactorTest, ADoorNotWorthBreakingIsLeftAtOnceAndTheLoopWaitsOn) {
    RoomController& room = OccupiedRoom(1);
    // At 35 % it is above its retreat line, yet 0.35 x 80 - 30 leaves no time for a whole door.
    GhostCharactor& ghost = ActiveGhost({&room}, {2.5f, 0.5f, 0.0f});
    // No room is credited for this hit. It leaves 35 %, for which the formula gives 28 - 30 = -2
    // seconds.
    ghost.OnHurt(nullptr, ghost.TotalBlood() * 0.65f);
    const float doorBlood = room.DoorObj()->Blood();
    int doorPhases = 0;
    ghost.StartAttack();
    bool wasAtDoor = false;
    for (int frame = 0; frame < 100; ++frame) {
        Step(0.1, 0.1);
        // Counts entries into the door phase, not frames spent in it. A phase that began and ended
        // within one step would escape this count, so the door's blood is compared as well.
        doorPhases += ghost.IsAttackDoorState() && !wasAtDoor;
        wasAtDoor = ghost.IsAttackDoorState();
    }
    EXPECT_FLOAT_EQ(room.DoorObj()->Blood(), doorBlood);
    EXPECT_EQ(doorPhases, 0);
    EXPECT_FALSE(ghost.IsDeath());
}

TEST_F(GhostCharactorTest, ResetLeavesAnInactiveGhostOfLevelOneWithoutARosterPlace) {
    RoomController& room = OccupiedRoom(1);
    GhostCharactor& ghost = ActiveGhost({&room});
    ghost.LevelUp();
    ghost.StartAttack();
    Step(1.0, 0.1);
    // The ghost has levelled up and is one second into its attack, so Reset has real state to
    // clear. The object is switched off, not destroyed, and can still be read afterwards.
    ghost.Reset();
    EXPECT_FALSE(ghost.gameObject().activeSelf());
    EXPECT_EQ(ghost.Level(), 1);
    EXPECT_FALSE(ghost.IsValid());
    EXPECT_FALSE(ghost.IsAttackDoorState());
    EXPECT_FALSE(ghost.IsFollowMainCharactor());
}

}  // namespace
}  // namespace ghost_test
