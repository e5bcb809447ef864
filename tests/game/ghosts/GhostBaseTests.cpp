/*
 * Exercises the behaviour ghosts share: attack speed, berserk, experience and levels, table
 * lookup, freezes and traps, and the damage from a barbed door. Tests put their own rows into the
 * ghost tables, spawn a ProbeGhost and either call its attack methods directly or run its routines
 * by stepping frames. Timed effects are checked shortly before and after they should end.
 * BarbsTest adds a room whose door hurts its attacker.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "GhostTest.h"
#include "engine/anim/AnimationState.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/data/ConfigController.h"
#include "game/ghosts/GhostBloodController.h"
#include "game/match/GameMain.h"
#include "game/match/GameResponse.h"
#include "game/world/DoorPropObj.h"
#include "game/world/RoomController.h"

namespace ghost_test {
namespace {

using hushvale::GameMain;
using hushvale::GameResponse;
using hushvale::GameType;
using hushvale::GhostAILevel;
using hushvale::LevelType;

// Twenty frames a second, fine enough to look just before and just after a whole second.
constexpr double kFrame = 0.05;

hushvale::DoorPropObj& DoorOf(RoomController& room) {
    auto* door = dynamic_cast<hushvale::DoorPropObj*>(room.DoorObj());
    EXPECT_TRUE(door);
    return *door;
}

// The row values are level, blood, attack, attack speed and the blows needed to reach that level.
// Row 2 therefore asks for three blows from a level-1 ghost, and row 3 is the last level.
class GhostBaseTest : public GhostTest {
protected:
    GhostBaseTest() {
        UseTables({Row(1, 1000, 40, 1.5f, 0), Row(2, 1200, 50, 1.5f, 3), Row(3, 1500, 60, 1.5f, 2)});
    }
};

TEST_F(GhostBaseTest, TenBlowsRunThroughTheSpeedCycleThenStartAgain) {
    ProbeGhost& ghost = SpawnProbe();
    auto* skeleton = ghost.Visual()->GetComponent<engine::SkeletonAnimation>();
    ASSERT_TRUE(skeleton);
    // Two blows at each of five factors make a cycle of ten; entries eleven and twelve prove that
    // it wraps. At a table speed of 1.5 the first blow plays at 0.9 and the tenth at 2.1.
    const std::vector<float> factors{0.6f, 0.6f, 0.8f, 0.8f, 1.0f, 1.0f, 1.2f, 1.2f, 1.4f, 1.4f, 0.6f, 0.6f};
    for (size_t blow = 0; blow < factors.size(); ++blow) {
        ghost.DoAttackBefore();
        EXPECT_FLOAT_EQ(ghost.AttackAnimationSpeed(), 1.5f * factors[blow]) << "blow " << blow + 1;
        EXPECT_FLOAT_EQ(skeleton->animationState().timeScale(), 1.5f * factors[blow]) << "blow " << blow + 1;
    }
}

TEST_F(GhostBaseTest, BerserkDoublesTheBlowAndASlowDoorTakesAFifthOff) {
    struct Case {
        bool crazy;
        bool slowDoor;
        float factor;
    };
    for (const Case& c : {Case{false, false, 1.0f}, Case{true, false, 2.0f}, Case{false, true, 0.8f},
                          Case{true, true, 1.6f}}) {
        RoomController& room = BuildRoom(world_test::XDoorRoom());
        // A new ghost for each case keeps the blow at the start of the cycle, so the factor 0.6
        // applies throughout.
        ProbeGhost& ghost = SpawnProbe();
        DoorOf(room).SetSlow(c.slowDoor);
        ghost.SetTargetRoom(&room);
        // Berserk and the slow door are both in place before CheckSlow and the blow. Together they
        // multiply: 2.0 times 0.8 is 1.6, and 1.5 times 1.6 times 0.6 gives 1.44.
        if (c.crazy) ghost.FreeCrazySkill();
        ghost.CheckSlow();
        ghost.DoAttackBefore();
        // The first blow of the cycle plays at 0.6 of the speed in force.
        EXPECT_FLOAT_EQ(ghost.AttackAnimationSpeed(), 1.5f * c.factor * 0.6f)
            << "crazy " << c.crazy << ", slow door " << c.slowDoor;
    }
}

TEST_F(GhostBaseTest, BerserkLastsThreeSecondsBelowLevelFiveAndSixFromIt) {
    // Replaces the fixture's three rows, because levels 4 and 5 need rows of their own.
    UseTables({Row(1, 1000, 40, 1, 0), Row(2, 1000, 40, 1, 1), Row(3, 1000, 40, 1, 1), Row(4, 1000, 40, 1, 1),
               Row(5, 1000, 40, 1, 1), Row(6, 1000, 40, 1, 1)});
    struct Case {
        int level;
        double seconds;
    };
    for (const Case& c : {Case{4, 3.0}, Case{5, 6.0}}) {
        ProbeGhost& ghost = SpawnProbe();
        ghost.OnLevelUp(c.level);
        ghost.FreeCrazySkill();
        // Each one-second step ends on a frame, so the end may come a few frames late.
        Step(c.seconds - 0.5, kFrame);
        EXPECT_TRUE(ghost.IsCrazyState()) << "level " << c.level;
        Step(1.0, kFrame);
        EXPECT_FALSE(ghost.IsCrazyState()) << "level " << c.level;
    }
}

TEST_F(GhostBaseTest, BlowsFillTheExperienceBarAndLevelUpByTheNextRow) {
    ProbeGhost& ghost = SpawnProbe();
    hushvale::GhostBloodController* head = ghost.HeadDisplay();
    ASSERT_TRUE(head);
    std::vector<int> raised;
    auto connection = GameResponse::OnGhostUpGradeEvent.Subscribe([&raised](int level) { raised.push_back(level); });

    // The bar shows blows made over blows asked for, so one of three fills a third.
    ghost.DoAttackAfter();
    EXPECT_NEAR(Fill(head->GhostExpBlood()), 1.0f / 3.0f, 1e-5);
    ghost.DoAttackAfter();
    EXPECT_NEAR(Fill(head->GhostExpBlood()), 2.0f / 3.0f, 1e-5);
    EXPECT_EQ(ghost.Level(), 1);
    ghost.DoAttackAfter();  // the third of the three blows row 2 asks for
    EXPECT_EQ(ghost.Level(), 2);
    // The count starts again at zero with the new level, which is why the bar is empty instead of
    // full.
    EXPECT_EQ(ghost.RecordAttackCount(), 0);
    EXPECT_FLOAT_EQ(Fill(head->GhostExpBlood()), 0.0f);
    EXPECT_EQ(Label(head->GhostBlood()), "Lv.2");
    EXPECT_FLOAT_EQ(ghost.TotalBlood(), 1200.0f);
    EXPECT_EQ(raised, std::vector<int>{2});
}

TEST_F(GhostBaseTest, AGhostOnTheLastRowStaysThereWithItsExperienceFull) {
    ProbeGhost& ghost = SpawnProbe();
    // Done before subscribing, so the list holds nothing from reaching level 3 and must remain
    // empty.
    ghost.OnLevelUp(3);
    std::vector<int> raised;
    auto connection = GameResponse::OnGhostUpGradeEvent.Subscribe([&raised](int level) { raised.push_back(level); });
    // With no row 4 to ask for a number of blows, neither the blows nor the direct LevelUp may
    // change level, blood or attack, or raise the event.
    for (int blow = 0; blow < 5; ++blow) ghost.DoAttackAfter();
    ghost.LevelUp();
    EXPECT_EQ(ghost.Level(), 3);
    EXPECT_FLOAT_EQ(ghost.TotalBlood(), 1500.0f);
    EXPECT_FLOAT_EQ(ghost.AttackValue(), 60.0f);
    EXPECT_FLOAT_EQ(Fill(ghost.HeadDisplay()->GhostExpBlood()), 1.0f);
    EXPECT_TRUE(raised.empty());
}

TEST_F(GhostBaseTest, LevelUpRisesOneLevelAtATime) {
    ProbeGhost& ghost = SpawnProbe();
    ghost.LevelUp();
    EXPECT_EQ(ghost.Level(), 2);
    EXPECT_EQ(Label(ghost.HeadDisplay()->GhostBlood()), "Lv.2");
}

TEST_F(GhostBaseTest, TheTablesGiveBloodAndAttackByModeAndRecoveries) {
    // Level 3 of the ghost's own table against the survivor side's table.
    UseTable(GhostAILevel::LevelMedium,
             {Row(1, 1, 1, 1, 0), Row(2, 1, 1, 1, 1), Row(3, 1000, 40, 1.1f, 1), Row(4, 1500, 45, 1.2f, 1)});
    // Each table has different values at level 3, so the result tells which one was read. Row 4
    // matters as well, because ghost mode draws on the next level's blood.
    UseTable(GhostAILevel::Level2Man,
             {Row(1, 1, 1, 1, 0), Row(2, 1, 1, 1, 1), Row(3, 800, 30, 1.3f, 1), Row(4, 900, 35, 1.4f, 1)});
    struct Case {
        GameType side;
        LevelType kind;
        int recoveries;
        float blood;
        float attack;
        float attackSpeed;
    };
    // Expected values at level 3. Ghost mode takes 1000 plus 0.8 of row 4's 1500, which is 2200
    // blood, and 40 times 1.2, which is 48 attack. Two recoveries at 0.1 each raise the survivor
    // side's 800 by a fifth to 960 and leave the attack alone.
    const Case cases[] = {
        {GameType::Classic, LevelType::Endless, 0, 800.0f, 30.0f, 1.3f},
        {GameType::GhostMode, LevelType::Endless, 0, 1000.0f + 1500.0f * 0.8f, 40.0f * 1.2f, 1.1f},
        // Stages are played as a survivor whatever the side.
        {GameType::GhostMode, LevelType::OneLevel, 0, 800.0f, 30.0f, 1.3f},
        {GameType::Classic, LevelType::Endless, 2, 800.0f * 1.2f, 30.0f, 1.3f},
    };
    for (const Case& c : cases) {
        // Mode and kind belong to the shared GameMain, so both are set again for each case before
        // the ghost reads its tables.
        GameMain::Instance()->mGameType = c.side;
        GameMain::Instance()->mLevelType = c.kind;
        ProbeGhost& ghost = SpawnProbe();
        ghost.SetRuntimeRunawayBloodAddPercent(0.1f);
        ghost.SetRecoveries(c.recoveries);
        ghost.SetLevel(3);
        // Comes last, since blood and attack are worked out here from the level, recoveries and
        // percentage set above.
        ghost.FetchGhostInfo();
        SCOPED_TRACE(testing::Message() << "side " << static_cast<int>(c.side) << ", kind "
                                        << static_cast<int>(c.kind) << ", recoveries " << c.recoveries);
        EXPECT_FLOAT_EQ(ghost.Blood(), c.blood);
        EXPECT_FLOAT_EQ(ghost.TotalBlood(), c.blood);
        EXPECT_FLOAT_EQ(ghost.AttackValue(), c.attack);
        EXPECT_FLOAT_EQ(ghost.AttackSpeed(), c.attackSpeed);
    }
}

TEST_F(GhostBaseTest, ALaterFreezeReplacesTheSecondsOfOneBeingWaitedOut) {
    ProbeGhost& ghost = SpawnProbe();
    ghost.OnFreezySkillAttack(3);
    // The freeze is counted down by this routine, so the test has to start it itself.
    ghost.StartRoutine(ghost.CheckIsFreezy());
    Step(1.5, kFrame);
    // The trap changes the limit from 3 to 2 seconds but keeps the 1.5 already waited. At 1.9 the
    // ghost is still held and at 2.1 it is free; a restarted count would have lasted until 3.5.
    ghost.OnTrapSkillAttack(2);
    EXPECT_TRUE(ghost.IsTrapSelf());
    Step(0.4, kFrame);
    EXPECT_TRUE(ghost.IsFreezy());
    // Two seconds counted of the trap's two: free two seconds after the first freeze.
    Step(0.2, kFrame);
    EXPECT_FALSE(ghost.IsFreezy());
    EXPECT_FALSE(ghost.IsTrapSelf());
}

TEST_F(GhostBaseTest, ATrappedGhostCarriesTheNetUntilFree) {
    ProbeGhost& ghost = SpawnProbe();
    ghost.OnTrapSkillAttack(2);
    ASSERT_NE(ghost.TrapNet(), nullptr);
    ghost.StartRoutine(ghost.CheckIsFreezy());
    // Moved after the net was made, so equal positions show that the net follows the ghost while
    // the routine runs.
    ghost.transform().SetPosition({3.0f, 4.0f, 0.0f});
    Step(0.1, kFrame);
    EXPECT_EQ(ghost.TrapNet()->transform().position(), engine::Vector3(3.0f, 4.0f, 0.0f));
    Step(2.1, kFrame);
    EXPECT_FALSE(ghost.IsTrapSelf());
    EXPECT_EQ(ghost.TrapNet(), nullptr);
}

TEST_F(GhostBaseTest, WaitingOutNoFreezeEndsAtOnce) {
    ProbeGhost& ghost = SpawnProbe();
    engine::Routine wait = ghost.CheckIsFreezy();
    // The first resume already finishes the routine, so a caller waiting on it loses no frame when
    // there is no freeze.
    EXPECT_FALSE(wait.MoveNext());
}

TEST_F(GhostBaseTest, ABlowEndsEvenAtATableSpeedOfZero) {
    UseTables({Row(1, 1000, 40, 0.0f, 0), Row(2, 1200, 50, 0.0f, 3)});
    ProbeGhost& ghost = SpawnProbe();
    // A zero speed would hold the animation still and the blow could not end, so the speed must
    // come out above zero even though each factor multiplies a table value of 0.
    ghost.DoAttackBefore();
    EXPECT_GT(ghost.AttackAnimationSpeed(), 0.0f);
    bool ended = false;
    Run(ghost, ghost.CheckAttackEnd([&ended] { ended = true; }), 10.0);
    EXPECT_TRUE(ended);
}

TEST_F(GhostBaseTest, ABlowWithoutALookStillTakesAFrame) {
    constexpr int kLookWithoutAnimation = 3;
    // Looks are numbered from 1 and stored from 0, so look 3 is entry 2. The name has to be
    // emptied before the spawn, which makes the visual from it.
    hushvale::ConfigController::Instance()->config->__GhostCharactorDatas[kLookWithoutAnimation - 1].animator.clear();
    ProbeGhost& ghost = SpawnProbe(kLookWithoutAnimation);
    EXPECT_EQ(ghost.Visual(), nullptr);
    bool ended = false;
    engine::Routine blow = ghost.CheckAttackEnd([&ended] { ended = true; });
    // Yields once before calling back, so an attack loop on a ghost without an animation can't
    // spin within a single frame.
    EXPECT_TRUE(blow.MoveNext());
    EXPECT_FALSE(ended);
    EXPECT_FALSE(blow.MoveNext());
    EXPECT_TRUE(ended);
}

class BarbsTest : public GhostBaseTest {
protected:
    // The room is declared before the ghost and so is built first. The door gets its barbs before
    // any test asks the ghost to check for them.
    BarbsTest() : room(BuildRoom(world_test::XDoorRoom())), ghost(SpawnProbe()) {
        DoorOf(room).SetAntiHurt(true);
        ghost.SetTargetRoom(&room);
    }
    RoomController& room;
    ProbeGhost& ghost;
};

TEST_F(BarbsTest, TakeOnePercentASecondFromTheFirstSecondOn) {
    // Called twice on purpose: a second routine would double the entries in hurts.
    ghost.CheckDaoCi();
    ghost.CheckDaoCi();  // one routine however often asked
    Step(0.9, kFrame);
    EXPECT_TRUE(ghost.hurts.empty());
    Step(0.2, kFrame);
    EXPECT_EQ(ghost.hurts, std::vector<float>{10.0f});
    Step(2.0, kFrame);
    // One percent of the total 1000 is 10 each time. Were it taken from the remaining blood, the
    // second hurt would be 9.9.
    EXPECT_EQ(ghost.hurts, (std::vector<float>{10.0f, 10.0f, 10.0f}));
    EXPECT_FLOAT_EQ(ghost.Blood(), 970.0f);
}

TEST_F(BarbsTest, DoNothingToAGhostBelowAHundredBlood) {
    // Lowers the current blood along with the total, as the last expectation shows. One percent
    // would be 0.99 here, and the ghost is spared altogether.
    ghost.SetTotalBlood(99.0f);
    ghost.CheckDaoCi();
    Step(3.1, kFrame);
    EXPECT_TRUE(ghost.hurts.empty());
    EXPECT_FLOAT_EQ(ghost.Blood(), 99.0f);
}

TEST_F(BarbsTest, StopWithTheDoorOrWhenTheGhostStops) {
    ghost.CheckDaoCi();
    Step(1.1, kFrame);
    ghost.StopDaoCi();
    EXPECT_FALSE(ghost.IsDaoCiRunning());
    Step(2.0, kFrame);
    EXPECT_EQ(ghost.hurts.size(), 1u);

    // Stopping isn't final: asking again starts a new routine, whose first hurt comes after a full
    // second.
    ghost.CheckDaoCi();
    Step(1.1, kFrame);
    EXPECT_EQ(ghost.hurts.size(), 2u);
    // Breaking the door ends the damage without a call to StopDaoCi; two further seconds add no
    // entry.
    DoorOf(room).SetDeath(false);
    Step(2.0, kFrame);
    EXPECT_EQ(ghost.hurts.size(), 2u);
}

TEST_F(BarbsTest, AreNotStartedAtADoorWithout) {
    DoorOf(room).SetAntiHurt(false);
    ghost.CheckDaoCi();
    EXPECT_FALSE(ghost.IsDaoCiRunning());
}

}  // namespace
}  // namespace ghost_test
