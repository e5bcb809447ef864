/*
 * Runs the player's ghost from its shipped template inside a small test world and checks movement,
 * equipment, damage, control effects, skills, kills and recovery. The fixture writes its own
 * battle tables and sets ghost mode before a test spawns the ghost, then input arrives through
 * GameResponse events and time passes through Step. Results are read back from the ghost, from the
 * room or survivor it touched, and from the shared GameMain instance. Timed checks look shortly
 * before and shortly after a limit, so they don't depend on the exact frame in which a timer ends.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "GhostTest.h"
#include "engine/anim/Skeleton.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/resources/Instantiator.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"
#include "game/ghosts/GhostBufferObj.h"
#include "game/ghosts/MainGhostController.h"
#include "game/match/GameMain.h"
#include "game/match/GameResponse.h"
#include "game/survivors/BaseCharactor.h"
#include "game/survivors/KeyboardMoveInput.h"
#include "game/world/RoomController.h"
#include "game/world/RoomPropsObj.h"
#include "game/world/WorldLayers.h"

namespace ghost_test {
namespace {

using hushvale::GameMain;
using hushvale::GameResponse;
using hushvale::GhostBufferObj;
using hushvale::GhostBufferType;
using hushvale::GhostSkill;
using hushvale::MainGhostController;

// Seconds per frame in most timed steps. Timed assertions leave at least a tenth of a second
// around a limit, which is two of these frames.
constexpr double kFrame = 0.05;
constexpr engine::Vector3 kCorridor{5.5f, 0.5f, 0.0f};  // below the fixture room's wall
constexpr engine::Vector3 kDoorFront{2.5f, 0.5f, 0.0f};
constexpr float kTableBlood = 1000.0f;
constexpr float kTableAttack = 50.0f;

class MainGhostTest : public GhostTest {
protected:
    // The rows go into every table, so the figures hold whichever one the ghost reads. Rows above
    // level 1 are needed too: ghost mode mixes the next level's blood into the total, and a
    // revival raises the level.
    MainGhostTest() {
        UseTables({Row(1, kTableBlood, kTableAttack, 1.0f, 0), Row(2, 2 * kTableBlood, 2 * kTableAttack, 1.0f, 1000),
                   Row(3, 3 * kTableBlood, 3 * kTableAttack, 1.0f, 1000)});
        GameMain::Instance()->mGameType = hushvale::GameType::GhostMode;
    }

    // The shipped player's ghost, placed and let out of its spawn point.
    MainGhostController& Spawn(engine::Vector3 at, const std::vector<RoomController*>& rooms = {}) {
        // Loads the real template rather than building a ghost by hand, so a child, layer or
        // component lost from it shows up here.
        const auto found = engine::Resources::For(m_engine).Load<engine::Template>("CharactorPrefab/MainGhostCharactor");
        EXPECT_TRUE(found);
        engine::GameObject& copy = *engine::Instantiator::Instantiate(*found, scene());
        auto* ghost = copy.GetComponent<MainGhostController>();
        hushvale::MatchInfo place = GhostPlace(1, 1);
        // Marks the ghost as the player's own. This must be set before UpdateMatchInfo receives
        // the place.
        place.isMine = true;
        ghost->UpdateMatchInfo(place);
        GameMain::Instance()->RegisterGhost(*ghost);
        // The ghost is registered and activated before it is moved and released. The last frame
        // lets the world act on the new position before a test looks at it.
        ghost->MakeActive(rooms, at, {});
        ghost->SetBornPos(at);
        ghost->SetFreezy(false);
        Step(kFrame, kFrame);
        return *ghost;
    }

    // Begins a move and sends one direction, but doesn't end it. The caller has to raise
    // OnUserEndMove, or the move stays open.
    static void Hold(float h, float v) {
        GameResponse::OnUserBeginMove.Raise();
        GameResponse::OnUserMove.Raise(h, v);
    }
    // The stick held in one direction for a while, as the joystick raises it every frame.
    void Steer(float h, float v, double seconds) {
        // Begin and end are raised once around the whole hold, with one move event before each
        // frame. Adding 0.05 repeatedly rounds, so the loop can run one frame more than the
        // division suggests: a hold of 0.5 seconds takes eleven frames, not ten.
        GameResponse::OnUserBeginMove.Raise();
        for (double t = 0.0; t < seconds; t += kFrame) {
            GameResponse::OnUserMove.Raise(h, v);
            Step(kFrame, kFrame);
        }
        GameResponse::OnUserEndMove.Raise();
    }
};

TEST_F(MainGhostTest, TheTemplateCarriesItsReachShockRangeKeysAndAFourSlotBar) {
    MainGhostController& ghost = Spawn(kCorridor);
    EXPECT_TRUE(ghost.IsMine());
    EXPECT_TRUE(ghost.IsCanAttack());
    EXPECT_NE(ghost.gameObject().GetComponent<hushvale::KeyboardMoveInput>(), nullptr);
    // A missing child gives -1, so the comparison fails with a readable value instead of following
    // a null pointer.
    const auto layerOf = [&ghost](const char* child) {
        const engine::Transform* found = ghost.transform().Find(child);
        return found ? found->gameObject().layer() : -1;
    };
    EXPECT_EQ(layerOf("Reach"), hushvale::WorldLayers::kGhostReach);
    EXPECT_EQ(layerOf("ShockRange"), hushvale::WorldLayers::kGhostShockRange);
    EXPECT_EQ(ghost.EquipmentSlots().size(), 4u);
    EXPECT_FLOAT_EQ(ghost.MoveSpeed(), MainGhostController::charactor_Speed);
    // Ghost mode: the table's blood plus most of the next level's.
    EXPECT_FLOAT_EQ(ghost.TotalBlood(), kTableBlood + 0.8f * 2 * kTableBlood);
    EXPECT_FALSE(m_log.Contains(engine::LogSeverity::Error, "MainGhost"));
}

TEST_F(MainGhostTest, TheStickMovesItAtItsSpeedAndAStraightUpMoveFacesLeft) {
    MainGhostController& ghost = Spawn(kCorridor);
    Steer(1.0f, 0.0f, 0.5);
    // At speed 4 half a second covers 2 units and one frame covers 0.2, so the margin forgives a
    // single extra frame but not two.
    EXPECT_NEAR(ghost.AnchorPosition().x - kCorridor.x, 0.5f * MainGhostController::charactor_Speed, 0.25f);
    auto* skeleton = ghost.Visual()->GetComponentInChildren<engine::SkeletonAnimation>();
    ASSERT_NE(skeleton, nullptr);
    EXPECT_FLOAT_EQ(skeleton->skeleton().scaleX(), 1.0f);
    // The ghost faced right after the steering above, so a scale of -1 can only come from this
    // purely vertical move.
    Hold(0.0f, 1.0f);
    GameResponse::OnUserEndMove.Raise();
    EXPECT_FLOAT_EQ(skeleton->skeleton().scaleX(), -1.0f);
}

TEST_F(MainGhostTest, AWallStopsItAndAFreezeHoldsIt) {
    RoomController& room = BuildRoom(world_test::XDoorRoom());
    MainGhostController& ghost = Spawn(kCorridor, {&room});
    Steer(0.0f, 1.0f, 1.0);  // up into the room's wall
    // It starts at 0.5 and would pass 4 in this second if nothing stood in its way.
    EXPECT_LT(ghost.AnchorPosition().y, 1.0f);
    const engine::Vector3 before = ghost.AnchorPosition();
    // The freeze outlasts the one second of steering that follows, so the position must stay
    // exactly equal, with no margin.
    ghost.OnFreezySkillAttack(3);
    Steer(1.0f, 0.0f, 1.0);
    EXPECT_EQ(ghost.AnchorPosition(), before);
}

// ---- Equipment --------------------------------------------------------------------------

struct EquipCase {
    const char* name;
    // Applied in the order given. Order matters because the sum stops at zero: taking off 0.5 and
    // then adding 0.1 would leave 0.1, while the reverse leaves 0.
    std::vector<std::pair<float, bool>> changes;  // amount, equip (true) or take off
    float sum;
};

// MainGhostTest already derives from the test base, so only the parameter interface is added.
// Using TestWithParam here would bring in that base a second time.
class EquipmentSums : public MainGhostTest, public ::testing::WithParamInterface<EquipCase> {};

TEST_P(EquipmentSums, AddUpAndNeverGoBelowZero) {
    MainGhostController& ghost = Spawn(kCorridor);
    for (const auto& [amount, equip] : GetParam().changes) ghost.SetEquipment(GhostBufferType::加攻击, amount, equip);
    EXPECT_FLOAT_EQ(ghost.GetEquipment(GhostBufferType::加攻击), GetParam().sum);
    EXPECT_FLOAT_EQ(ghost.GetEquipment(GhostBufferType::加闪避), 0.0f);  // the others untouched
}

INSTANTIATE_TEST_SUITE_P(
    Changes, EquipmentSums,
    ::testing::Values(EquipCase{"TwoPiecesAdd", {{0.1f, true}, {0.15f, true}}, 0.25f},
                      EquipCase{"TakingOneOffSubtracts", {{0.3f, true}, {0.1f, false}}, 0.2f},
                      EquipCase{"TakingOffMoreThanTheSumLeavesZero", {{0.1f, true}, {0.5f, false}}, 0.0f},
                      EquipCase{"NothingToTakeOffStaysZero", {{0.2f, false}}, 0.0f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MainGhostTest, SpeedAppliesAtOnceAndCooldownsShortenButNeverGoNegative) {
    MainGhostController& ghost = Spawn(kCorridor);
    ghost.SetEquipment(GhostBufferType::加移速, 0.5f, true);
    // The base speed is 4 and the bonus is a share of it: 4 * (1 + 0.5) = 6.
    EXPECT_FLOAT_EQ(ghost.MoveSpeed(), 6.0f);
    ghost.SetEquipment(GhostBufferType::减少狂暴CD, 0.5f, true);
    // The sum shortens the cooldown by its share: 60 * (1 - 0.5) = 30. The next piece brings the
    // sum to 1.2, which would give -12 and is held at 0.
    EXPECT_FLOAT_EQ(ghost.runtime_CrazySkillCd(), 30.0f);
    ghost.SetEquipment(GhostBufferType::减少狂暴CD, 0.7f, true);
    EXPECT_FLOAT_EQ(ghost.runtime_CrazySkillCd(), 0.0f);
    // Each skill has its own shortening, so the shock keeps its full cooldown.
    EXPECT_FLOAT_EQ(ghost.runtime_ShockSkillCd(), MainGhostController::shockSkillCd);
}

TEST_F(MainGhostTest, AnUnknownKindIsRefusedWithAnErrorAndChangesNothing) {
    MainGhostController& ghost = Spawn(kCorridor);
    // The value lies outside the named kinds, so it must not be used as a key or index unchecked.
    // Reading it back gives 0 rather than the 0.5 passed in.
    const auto unknown = static_cast<GhostBufferType>(42);
    ghost.SetEquipment(unknown, 0.5f, true);
    EXPECT_TRUE(m_log.Contains(engine::LogSeverity::Error, "SetEquipment fail;"));
    EXPECT_FLOAT_EQ(ghost.GetEquipment(unknown), 0.0f);
}

// ---- The equipment bar and a grave's cards ------------------------------------------------

GhostBufferObj Buff(GhostBufferType type, int level, float value) {
    return GhostBufferObj{type, level, value};
}

TEST_F(MainGhostTest, AGraveOpensTheChoiceInvulnerableAndACardGoesOnTheBar) {
    MainGhostController& ghost = Spawn(kCorridor);
    const std::vector<GhostBufferObj> grave{Buff(GhostBufferType::加攻击, 1, 0.05f),
                                            Buff(GhostBufferType::加移速, 2, 0.25f),
                                            Buff(GhostBufferType::加闪避, 3, 0.1f)};
    GameResponse::OnTriggerGhostGraveObj.Raise(grave);
    // The cards wait in the order of the grave, and PickCard takes an index into this list.
    EXPECT_EQ(ghost.PendingCards(), grave);
    EXPECT_TRUE(ghost.IsSuper());
    const float blood = ghost.Blood();
    // The hit is large enough to show, so unchanged blood proves that the open choice blocks
    // damage.
    ghost.OnHurt(nullptr, 100.0f);
    EXPECT_FLOAT_EQ(ghost.Blood(), blood);

    // Index 1 is the second card. It lands in the first free slot, slot 0, and its 0.25 takes
    // effect at once: 4 * 1.25 = 5.
    ghost.PickCard(1);
    EXPECT_FALSE(ghost.HasPendingCards());
    EXPECT_FALSE(ghost.IsSuper());
    EXPECT_EQ(ghost.EquipmentSlots()[0], grave[1]);
    EXPECT_FLOAT_EQ(ghost.MoveSpeed(), 5.0f);

    GameResponse::OnTriggerGhostGraveObj.Raise(grave);
    // Giving up closes the choice and ends the invulnerability just as picking does, but puts
    // nothing in the next slot.
    ghost.GiveUpCards();
    EXPECT_FALSE(ghost.EquipmentSlots()[1].has_value());
    EXPECT_FALSE(ghost.IsSuper());
}

TEST_F(MainGhostTest, AFullBarReplacesItsLowestLevelFirstOfEqualsAndTakesTheOldPieceOff) {
    MainGhostController& ghost = Spawn(kCorridor);
    // Fills slots 0 to 3 with levels 3, 1, 4, 1. Each piece adds 0.1, which makes 0.4.
    for (int level : {3, 1, 4, 1}) EXPECT_TRUE(ghost.AddProp(Buff(GhostBufferType::加攻击, level, 0.1f)));
    EXPECT_FLOAT_EQ(ghost.GetEquipment(GhostBufferType::加攻击), 0.4f);
    GameResponse::OnTriggerGhostGraveObj.Raise(
        {Buff(GhostBufferType::免控, 2, 0.2f), Buff(GhostBufferType::免控, 5, 0.3f)});
    // The cards are placed one after the other and the lowest level is looked up again each time.
    // After the first the bar reads 3, 2, 4, 1, so the second card finds slot 3 lowest.
    ghost.TakeAllCards();
    // The first level 1 (slot 1), then the second (slot 3).
    EXPECT_EQ(ghost.EquipmentSlots()[1], Buff(GhostBufferType::免控, 2, 0.2f));
    EXPECT_EQ(ghost.EquipmentSlots()[3], Buff(GhostBufferType::免控, 5, 0.3f));
    // Two of the four attack pieces were pushed out and took their 0.1 each with them. Without
    // that the sum would still be 0.4.
    EXPECT_FLOAT_EQ(ghost.GetEquipment(GhostBufferType::加攻击), 0.2f);
    EXPECT_FLOAT_EQ(ghost.GetEquipment(GhostBufferType::免控), 0.5f);
    // Removing a piece takes its value off as well: 0.5 - 0.3 = 0.2.
    ghost.RemoveProp(3);
    EXPECT_FALSE(ghost.EquipmentSlots()[3].has_value());
    EXPECT_FLOAT_EQ(ghost.GetEquipment(GhostBufferType::免控), 0.2f);
}

// ---- Damage -------------------------------------------------------------------------------

struct HurtCase {
    const char* name;
    float dodge;
    float reduction;
    float hit;
    // Blood lost: the hit times (1 - reduction), never below zero, or nothing when the hit is
    // dodged. A hit of 100 with a reduction of 0.2 takes 80.
    float taken;
};

class Hurts : public MainGhostTest, public ::testing::WithParamInterface<HurtCase> {};

TEST_P(Hurts, TakeWhatDodgeAndReductionLeave) {
    MainGhostController& ghost = Spawn(kCorridor);
    // Only chances of 0 and 1 appear in these rows, so the outcome doesn't hang on a random draw.
    ghost.SetEquipment(GhostBufferType::加闪避, GetParam().dodge, true);
    ghost.SetEquipment(GhostBufferType::减免伤害, GetParam().reduction, true);
    const float blood = ghost.Blood();
    ghost.OnHurt(nullptr, GetParam().hit);
    EXPECT_FLOAT_EQ(blood - ghost.Blood(), GetParam().taken);
    // The total counts the damage that got through, not the size of the hit.
    EXPECT_FLOAT_EQ(ghost.HurtDamageTotal(), GetParam().taken);
}

INSTANTIATE_TEST_SUITE_P(Hits, Hurts,
                         ::testing::Values(HurtCase{"Plain", 0.0f, 0.0f, 100.0f, 100.0f},
                                           HurtCase{"ReducedByAFifth", 0.0f, 0.2f, 100.0f, 80.0f},
                                           HurtCase{"ReductionAboveOneTakesNothing", 0.0f, 1.5f, 100.0f, 0.0f},
                                           HurtCase{"CertainDodge", 1.0f, 0.0f, 100.0f, 0.0f},
                                           HurtCase{"NoHit", 0.0f, 0.0f, 0.0f, 0.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MainGhostTest, ADodgeChanceOfThreeTenthsMissesAboutThreeHitsInTen) {
    MainGhostController& ghost = Spawn(kCorridor);
    ghost.SetEquipment(GhostBufferType::加闪避, 0.3f, true);
    ghost.SetEquipment(GhostBufferType::减免伤害, 0.2f, true);
    // A thousand hits of at most 1 can't empty a ghost of 2600 blood, so death never cuts the
    // count short.
    constexpr int kHits = 1000;
    int dodged = 0;
    for (int hit = 0; hit < kHits; ++hit) {
        const float blood = ghost.Blood();
        ghost.OnHurt(nullptr, 1.0f);
        const float taken = blood - ghost.Blood();
        // A dodge leaves the blood untouched, so the exact comparison with zero is sound. A hit
        // that lands takes 1 * (1 - 0.2) = 0.8.
        if (taken == 0.0f) {
            ++dodged;
        } else {
            // The loss is the difference of two floats in the thousands, where neighbouring values
            // lie over 0.0001 apart, so it is only near 0.8.
            EXPECT_NEAR(taken, 0.8f, 1e-3f);
        }
    }
    // The standard deviation is about 14.5 hits, so a margin of 50 is more than three of them.
    EXPECT_NEAR(dodged, 300, 50);
}

TEST_F(MainGhostTest, AtNoBloodWithoutARevivalOfferItDiesAndTheMatchChecksItsEnd) {
    MainGhostController& ghost = Spawn(kCorridor);
    int deaths = 0;
    const engine::Connection death = GameResponse::OnGhostDeath.Subscribe([&deaths](int) { ++deaths; });
    const int checks = GameMain::Instance()->CheckGameEndCount();
    ghost.OnHurt(nullptr, ghost.TotalBlood());
    // The second blow meets a ghost that is already dead and must not announce another death.
    ghost.OnHurt(nullptr, ghost.TotalBlood());
    EXPECT_TRUE(ghost.IsDeath());
    EXPECT_FALSE(ghost.gameObject().activeSelf());
    EXPECT_EQ(deaths, 1);
    // The check for the end of the match is only looked for after some time has passed. It is
    // compared with the count taken beforehand, and exactly one more is expected in spite of two
    // blows.
    Step(0.2, kFrame);
    EXPECT_EQ(GameMain::Instance()->CheckGameEndCount(), checks + 1);
}

TEST_F(MainGhostTest, ARevivalAsksOnceAndComesBackOneLevelUpWithFullBlood) {
    MainGhostController& ghost = Spawn(kCorridor);
    int asked = 0;
    std::function<void()> revive;
    // Stands in for the offer screen. It keeps the finishing callback instead of calling it, so
    // the offer stays open until the test decides.
    GameMain::Instance()->SetGhostRevivalOffer([&](std::function<void()>, std::function<void()> onFinish) {
        ++asked;
        revive = std::move(onFinish);
    });
    ghost.OnHurt(nullptr, ghost.TotalBlood());
    // A further hit must neither ask again nor kill the ghost for good.
    ghost.OnHurt(nullptr, 10.0f);  // while the offer is open
    ASSERT_EQ(asked, 1);
    // Accepting the offer revives the ghost on the spot, with no frame needed. The level goes from
    // 1 to 2, and the blood is filled to the total of the new level.
    revive();
    EXPECT_FALSE(ghost.IsDeath());
    EXPECT_EQ(ghost.Level(), 2);
    EXPECT_FLOAT_EQ(ghost.Blood(), ghost.TotalBlood());
}

// ---- Freeze and trap ----------------------------------------------------------------------

TEST_F(MainGhostTest, ATrapHoldsThreeSecondsWhateverTheBulletAsksAndResistanceOnlyMeetsFreezes) {
    MainGhostController& ghost = Spawn(kCorridor);
    // A resistance of 1 is certain to refuse a freeze, so the trap that follows is what holds the
    // ghost.
    ghost.SetEquipment(GhostBufferType::免控, 1.0f, true);
    ghost.OnFreezySkillAttack(3);
    EXPECT_FALSE(ghost.IsFreezy()) << "shrugged off";
    // Asks for 2 seconds. The ghost is still held at 2.5 and free at 3.1, so the requested time
    // isn't what counts.
    ghost.OnTrapSkillAttack(2);
    EXPECT_TRUE(ghost.IsFreezy());
    Step(2.5, kFrame);
    EXPECT_TRUE(ghost.IsFreezy());
    Step(0.6, kFrame);
    EXPECT_FALSE(ghost.IsFreezy());
}

TEST_F(MainGhostTest, AFreezeDuringAFreezeStartsItsTimerAgain) {
    MainGhostController& ghost = Spawn(kCorridor);
    ghost.OnFreezySkillAttack(3);
    Step(2.0, kFrame);
    // This comes at 2 seconds, so the end moves from 3 to 5. The checks at 4 and 5.1 tell a
    // restart from a timer that simply ran on, and from one that added both times up.
    ghost.OnFreezySkillAttack(3);
    Step(2.0, kFrame);
    EXPECT_TRUE(ghost.IsFreezy());
    Step(1.1, kFrame);
    EXPECT_FALSE(ghost.IsFreezy());
}

// ---- Skills -------------------------------------------------------------------------------

struct CooldownCase {
    const char* name;
    GhostSkill skill;
    GhostBufferType shortening;
    float amount;
    // Expected seconds after shortening: 60 * (1 - amount), so 0.25 leaves 45.
    float cooldown;
};

class SkillCooldowns : public MainGhostTest, public ::testing::WithParamInterface<CooldownCase> {};

TEST_P(SkillCooldowns, RefuseASecondUseUntilTheyRunOut) {
    MainGhostController& ghost = Spawn(kCorridor);
    ghost.SetEquipment(GetParam().shortening, GetParam().amount, true);
    // Starts at a value that no cooldown has, so a missing event can't pass for the row whose
    // cooldown is 0.
    float announced = -1.0f;
    const engine::Connection used =
        GameResponse::OnGhostSkillUsed.Subscribe([&announced](GhostSkill, float seconds) { announced = seconds; });
    ASSERT_TRUE(ghost.UseSkill(GetParam().skill));  // the shock cools down with no broom in range too
    EXPECT_FLOAT_EQ(announced, GetParam().cooldown);
    EXPECT_FLOAT_EQ(ghost.SkillCooldown(GetParam().skill).total, GetParam().cooldown);
    // With no cooldown an immediate second use is allowed, so the refusal is checked only for the
    // other rows.
    if (GetParam().cooldown > 0.0f) {
        EXPECT_FALSE(ghost.UseSkill(GetParam().skill));
        // Coarse frames get through most of the wait, up to one second before the end. The finer
        // steps below then carry it a tenth past.
        Step(GetParam().cooldown - 1.0, 0.5);
        EXPECT_FALSE(ghost.SkillCooldown(GetParam().skill).IsReady());
        EXPECT_GT(ghost.SkillCooldown(GetParam().skill).Fill(), 0.0f);
        Step(1.1, kFrame);
    }
    EXPECT_TRUE(ghost.SkillCooldown(GetParam().skill).IsReady());
    EXPECT_TRUE(ghost.UseSkill(GetParam().skill));
}

INSTANTIATE_TEST_SUITE_P(
    Skills, SkillCooldowns,
    ::testing::Values(CooldownCase{"Berserk", GhostSkill::Crazy, GhostBufferType::减少狂暴CD, 0.0f, 60.0f},
                      CooldownCase{"BerserkHalved", GhostSkill::Crazy, GhostBufferType::减少狂暴CD, 0.5f, 30.0f},
                      CooldownCase{"BerserkAtOnce", GhostSkill::Crazy, GhostBufferType::减少狂暴CD, 1.0f, 0.0f},
                      CooldownCase{"Shock", GhostSkill::Shock, GhostBufferType::减少震撼CD, 0.0f, 60.0f},
                      CooldownCase{"ShockShortened", GhostSkill::Shock, GhostBufferType::减少震撼CD, 0.25f, 45.0f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MainGhostTest, BerserkEndsAfterThreeSecondsBelowLevelFive) {
    MainGhostController& ghost = Spawn(kCorridor);
    ASSERT_TRUE(ghost.UseSkill(GhostSkill::Crazy));
    EXPECT_TRUE(ghost.IsCrazyState());
    // A little more than the three seconds, so the last frame's rounding doesn't matter.
    Step(3.2, kFrame);
    EXPECT_FALSE(ghost.IsCrazyState());
}

// ---- Reach, blows and kills ---------------------------------------------------------------

TEST_F(MainGhostTest, ADoorInReachIsStruckWithTheAttackBuffAndCounted) {
    RoomController& room = BuildRoom(world_test::XDoorRoom());
    MainGhostController& ghost = Spawn(kDoorFront, {&room});
    ghost.SetEquipment(GhostBufferType::加攻击, 0.5f, true);
    const hushvale::RoomPropsObj* door = room.DoorObj();
    const float full = door->Blood();
    // Long enough for several blows, whose exact number the test leaves open.
    Step(4.0, kFrame);
    EXPECT_TRUE(ghost.IsRunningAttack());
    const float struck = full - door->Blood();
    // Zero damage would also count as a whole number of blows further down, so it has to be ruled
    // out first.
    ASSERT_GT(struck, 0.0f);
    EXPECT_FLOAT_EQ(ghost.AttackDamageTotal(), struck);
    const float blow = ghost.AttackValue() * 1.5f;
    // The ratio must lie close to an integer. Blows without the buff would give two thirds of a
    // blow each, which shows unless their number is a multiple of three.
    EXPECT_NEAR(struck / blow, std::round(struck / blow), 1e-3f) << "whole blows of attack × 1.5";
}

TEST_F(MainGhostTest, ASurvivorInReachDiesAtOnceWithoutABlow) {
    const auto found = engine::Resources::For(m_engine).Load<engine::Template>("CharactorPrefab/AICharactor");
    ASSERT_TRUE(found);
    engine::GameObject& walker = *engine::Instantiator::Instantiate(*found, scene());
    auto* survivor = walker.GetComponent<hushvale::BaseCharactor>();
    hushvale::MatchInfo place;
    place.CharactorID = 4;
    place.Charactor_ConfigID = 1;
    place.IsFill = true;
    survivor->UpdateMatchInfo(place);
    // The survivor stands half a unit from where the ghost will appear, so no movement is needed
    // to bring it into reach.
    walker.transform().SetPosition(kCorridor + engine::Vector3{0.5f, 0.0f, 0.0f});
    MainGhostController& ghost = Spawn(kCorridor);
    Step(0.3, kFrame);
    EXPECT_TRUE(survivor->IsDeath());
    EXPECT_EQ(ghost.KillNumber(), 1);
    // The kill doesn't go through the attack routine, so it raises the kill count but not the
    // record of blows.
    EXPECT_EQ(ghost.RecordAttackCount(), 0) << "no blow was struck";
}

TEST_F(MainGhostTest, InsideABrokenRoomTheBedKillsItsSurvivor) {
    RoomController& room = BuildRoom(world_test::XDoorRoom());
    hushvale::BaseCharactor& sleeper = SpawnSleeper(room, 3);
    MainGhostController& ghost = Spawn(kCorridor, {&room});
    // With the door gone the room counts as open to the ghost. The frame after it lets that take
    // effect before the ghost is put inside.
    room.DoorObj()->SetDeath(false);
    Step(kFrame, kFrame);
    // Sets the ghost down in front of the bed directly, so neither walking nor finding a path
    // plays a part.
    ghost.SetBornPos(room.GetRoomInfo().bedFront);
    Step(1.0, kFrame);
    EXPECT_TRUE(sleeper.IsDeath());
    EXPECT_TRUE(room.IsDeath);
    EXPECT_EQ(ghost.KillNumber(), 1);
}

// ---- Recovery and reset -------------------------------------------------------------------

TEST_F(MainGhostTest, RecoveryAddsAFifthASecondAndCountsARecoveryBegunLow) {
    MainGhostController& ghost = Spawn(kCorridor);
    const float full = ghost.TotalBlood();
    // Leaves a fifth of the blood, 520 of 2600, which is low enough for the recovery to count.
    ghost.OnHurt(nullptr, full * 0.8f);
    ghost.StartRecovery();
    Step(2.1, kFrame);
    // Two ticks of a fifth have passed by 2.1 seconds: 0.2 + 0.2 + 0.2 = 0.6 of the total, or
    // 1560.
    EXPECT_NEAR(ghost.Blood(), full * 0.6f, 1.0f);
    Step(3.0, kFrame);
    EXPECT_FALSE(ghost.IsRecovering());
    // Begun below the retreat line: the tables are read again with a tenth more.
    EXPECT_EQ(ghost.RunawayBloodAddCount(), 1);
    // The total grows from 2600 to 2860, and the blood is filled to the new figure rather than the
    // old.
    EXPECT_FLOAT_EQ(ghost.TotalBlood(), full * 1.1f);
    EXPECT_FLOAT_EQ(ghost.Blood(), ghost.TotalBlood());
}

TEST_F(MainGhostTest, ResetEmptiesTheFiguresTheBarAndTheCooldowns) {
    MainGhostController& ghost = Spawn(kCorridor);
    // One piece, one hit and one used skill give Reset something to clear in each place checked
    // below.
    ghost.AddProp(Buff(GhostBufferType::加攻击, 1, 0.1f));
    ghost.OnHurt(nullptr, 10.0f);
    ASSERT_TRUE(ghost.UseSkill(GhostSkill::Shock));
    ghost.Reset();
    EXPECT_FALSE(ghost.gameObject().activeSelf());
    EXPECT_FALSE(ghost.IsCanAttack());
    EXPECT_FLOAT_EQ(ghost.HurtDamageTotal(), 0.0f);
    EXPECT_FLOAT_EQ(ghost.GetEquipment(GhostBufferType::加攻击), 0.0f);
    EXPECT_FALSE(ghost.EquipmentSlots()[0].has_value());
    EXPECT_TRUE(ghost.SkillCooldown(GhostSkill::Shock).IsReady());
}

}  // namespace
}  // namespace ghost_test
