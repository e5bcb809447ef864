/*
 * Checks the props that help a room without shooting. Some change the room's bonus values, which
 * the brooms read for range and reload; the others act on the door by marking, healing or
 * shielding it. The tests build a prop, look at the room, broom or door, then often destroy the
 * prop to see what is undone and what runs on. Door blood is set through real hits, because the
 * energy hood reacts to them.
 */
#include <gtest/gtest.h>

#include "DefenceTest.h"
#include "engine/core/GameObject.h"
#include "engine/physics/CircleCollider2D.h"
#include "game/defence/EnergyHoodPropObj.h"
#include "game/defence/FlyWeaponPropObj.h"
#include "game/match/EnumNames.h"
#include "game/world/DoorPropObj.h"
#include "game/world/RoomController.h"

namespace defence_test {
namespace {

using hushvale::DoorPropObj;
using hushvale::FlyWeaponPropObj;
using hushvale::PropType;

constexpr float kLevel1Range = 3.75f;
constexpr float kDoorBlood = 400.0f;  // the shipped door at level 1
constexpr double kFineFrame = 0.01;

class SupportPropTest : public DefenceTest {
protected:
    // The reference is good while the door stands; a test that destroys the door asks
    // room.DoorObj() afterwards.
    SupportPropTest() : door(Door()) {}

    // Seconds from a shot until the broom may fire again.
    double MeasureReload(FlyWeaponPropObj& broom) {
        // A ghost out of range, shot at by hand, keeps the range trigger from starting another
        // reload during the measurement.
        ShotGhost& ghost = SpawnShotGhost(kFarAway);
        EXPECT_TRUE(broom.OnWeaponCatchGhost(&ghost));
        double elapsed = 0.0;
        while (!broom.CanAttack() && elapsed < 5.0) {
            Run(kFineFrame, kFineFrame);
            elapsed += kFineFrame;
        }
        return elapsed;
    }
    // One hit that leaves the door at `fraction` of its blood.
    void WoundTo(float fraction) { door.OnAttack(door.Blood() - fraction * door.TotalBlood()); }

    DoorPropObj& door;
};

TEST_F(SupportPropTest, AWatchTowerWidensEveryBroomWhileItStands) {
    FlyWeaponPropObj& broom = BuildBroom();
    FlyWeaponPropObj& other = BuildBroom(kSecondSupportCell);
    hushvale::RoomPropsObj& tower = Build(PropType::瞭望台, kSupportCell);
    // The bonus is added to the range: 3.75 + 0.2 = 3.95. Both brooms stand before the tower does,
    // so the change has to reach weapons already built, trigger radius included.
    EXPECT_FLOAT_EQ(room.gunAttackRange, 0.2f);
    for (FlyWeaponPropObj* each : {&broom, &other}) {
        EXPECT_FLOAT_EQ(each->AttackRange(), kLevel1Range + 0.2f);
        EXPECT_FLOAT_EQ(each->WeaponTrigger()->radius(), kLevel1Range + 0.2f);
    }
    tower.SetDeath(true);
    EXPECT_FLOAT_EQ(room.gunAttackRange, 0.0f);
    for (FlyWeaponPropObj* each : {&broom, &other})
        EXPECT_FLOAT_EQ(each->WeaponTrigger()->radius(), kLevel1Range);
}

TEST_F(SupportPropTest, AnAcceleratorAndACoilMakeTheBroomReloadInFourTicks) {
    FlyWeaponPropObj& broom = BuildBroom();
    Build(PropType::粒子加速器, kSupportCell);
    Build(PropType::电磁圈, kSecondSupportCell);
    // The accelerator gives 1.0 and the coil 0.5. With 1.5 the reload is 4 ticks of 0.1 s; a fifth
    // tick would take 0.5 s and break the upper limit of 0.42 s.
    EXPECT_FLOAT_EQ(room.gunAttackSpeed, 1.5f);
    const double reload = MeasureReload(broom);
    EXPECT_GE(reload, 0.4 - 1e-6);
    EXPECT_LE(reload, 0.4 + 2 * kFineFrame);
}

TEST_F(SupportPropTest, TakingTheAcceleratorAwayLeavesTheCoilsSixTicks) {
    FlyWeaponPropObj& broom = BuildBroom();
    hushvale::RoomPropsObj& accelerator = Build(PropType::粒子加速器, kSupportCell);
    Build(PropType::电磁圈, kSecondSupportCell);
    accelerator.SetDeath(false);
    // Only the coil's 0.5 is left, which means 6 ticks or 0.6 s.
    EXPECT_FLOAT_EQ(room.gunAttackSpeed, 0.5f);
    const double reload = MeasureReload(broom);
    EXPECT_GE(reload, 0.6 - 1e-6);
    EXPECT_LE(reload, 0.6 + 2 * kFineFrame);
}

TEST_F(SupportPropTest, TheIceBoxAndTheBarbsMarkTheDoorWhileTheyStand) {
    struct Case {
        PropType type;
        // A pointer to the door's query pairs each prop with the mark it sets, so one loop body
        // serves both.
        bool (DoorPropObj::*mark)() const;
    };
    for (const Case c :
         {Case{PropType::冰箱, &DoorPropObj::IsSlow}, Case{PropType::倒刺, &DoorPropObj::IsAntiHurt}}) {
        hushvale::RoomPropsObj& prop = Build(c.type, kSupportCell);
        EXPECT_TRUE((door.*c.mark)());
        prop.SetDeath(true);
        EXPECT_FALSE((door.*c.mark)());
    }
}

// The mark is a flag, not a count.
TEST_F(SupportPropTest, TheFirstOfTwoIceBoxesToGoClearsTheMark) {
    hushvale::RoomPropsObj& first = Build(PropType::冰箱, kSupportCell);
    Build(PropType::冰箱, kSecondSupportCell);
    // The second ice box still stands, yet the mark is gone: any ice box that goes clears it.
    first.SetDeath(true);
    EXPECT_FALSE(door.IsSlow());
}

TEST_F(SupportPropTest, TheRepairBenchHealsTwoPercentASecondFromTheStart) {
    WoundTo(0.5f);
    ASSERT_FLOAT_EQ(door.Blood(), kDoorBlood * 0.5f);
    hushvale::RoomPropsObj& bench = Build(PropType::维修台, kSupportCell);
    EXPECT_EQ(bench.mPropType(), PropType::维修台);
    EXPECT_FLOAT_EQ(door.Blood(), kDoorBlood * 0.52f) << "the first heal comes at once";
    // The door has 400 blood and each heal gives 8. Building the bench lifts 200 to 208; heals
    // after 1 and 2 s make 224, which is 56 %. Stopping at 2.5 s keeps the check away from the
    // moment of a heal.
    Run(2.5);
    EXPECT_FLOAT_EQ(door.Blood(), kDoorBlood * 0.56f);
    bench.SetDeath(true);
    Run(2.0);
    EXPECT_FLOAT_EQ(door.Blood(), kDoorBlood * 0.56f);
}

TEST_F(SupportPropTest, TheRepairBenchChangesNothingOnADoorAtFullBlood) {
    Build(PropType::维修台, kSupportCell);
    Run(3.0);
    // Healing stops at the maximum and does not raise it.
    EXPECT_FLOAT_EQ(door.Blood(), kDoorBlood);
    EXPECT_FLOAT_EQ(door.TotalBlood(), kDoorBlood);
}

// Its heal loop ends with the door and the bench stands on.
TEST_F(SupportPropTest, TheRepairBenchOutlivesTheDoor) {
    hushvale::RoomPropsObj& bench = Build(PropType::维修台, kSupportCell);
    door.OnAttack(kDoorBlood);
    ASSERT_EQ(room.DoorObj(), nullptr);
    // Gives the heal loop time to come round again after the door is gone; it must end quietly,
    // without an error in the log.
    Run(2.0);
    EXPECT_TRUE(bench.IsValid());
    EXPECT_FALSE(m_log.Contains(engine::LogSeverity::Error, "维修台"));
}

// Hit at 25 %, the door is shielded for 3 s; hit again at 20 % inside the 20 s cooldown,
// it is not; after the cooldown it is again.
TEST_F(SupportPropTest, TheEnergyHoodShieldsAWeakDoorAtMostOnceInTwentySeconds) {
    Build(PropType::能量罩, kSupportCell);
    // The door still had its full 400 when this hit came, so the hood sees no danger. The next hit
    // finds 100, a quarter, and sets off the shield.
    WoundTo(0.25f);
    EXPECT_FALSE(door.IsProtected()) << "the check reads the blood before the hit";
    WoundTo(0.24f);
    EXPECT_TRUE(door.IsProtected());
    const float shielded = door.Blood();
    // A shielded door loses nothing, so the blood must stay as it was.
    door.OnAttack(10.0f);
    EXPECT_FLOAT_EQ(door.Blood(), shielded);

    Run(3.2);
    EXPECT_FALSE(door.IsProtected());
    WoundTo(0.20f);
    EXPECT_FALSE(door.IsProtected()) << "cooling down";

    // Together with the 3.2 s before, 20.2 s have passed since the shield began, just over the
    // cooldown.
    Run(17.0);
    WoundTo(0.19f);
    EXPECT_TRUE(door.IsProtected());
}

TEST_F(SupportPropTest, AProtectionRunsToItsEndWhenTheHoodIsDestroyed) {
    hushvale::RoomPropsObj& hood = Build(PropType::能量罩, kSupportCell);
    WoundTo(0.25f);
    WoundTo(0.24f);
    ASSERT_TRUE(door.IsProtected());
    hood.SetDeath(true);
    // The checks come 1.0 and 3.2 s after the shield began, on either side of its 3 s, with the
    // hood already gone.
    Run(1.0);
    EXPECT_TRUE(door.IsProtected());
    Run(2.2);
    EXPECT_FALSE(door.IsProtected());
}

TEST_F(SupportPropTest, TwoHoodsEachGiveTheirOwnProtection) {
    Build(PropType::能量罩, kSupportCell);
    Build(PropType::能量罩, kSecondSupportCell);
    WoundTo(0.25f);
    WoundTo(0.24f);
    // The first protection is over by now. Had the second hood saved its answer for later, the
    // next hit would be shielded.
    Run(3.2);
    WoundTo(0.23f);
    EXPECT_FALSE(door.IsProtected()) << "both hoods answered the same hit and cool down";
}

TEST_F(SupportPropTest, SpecialSupportPropsAreKnownByTheirFixedNames) {
    for (const PropType type : {PropType::瞭望台, PropType::粒子加速器, PropType::电磁圈, PropType::倒刺,
                                PropType::能量罩, PropType::冰箱}) {
        hushvale::RoomPropsObj& prop = Build(type, kSupportCell);
        EXPECT_EQ(prop.mPropType(), type);
        EXPECT_EQ(prop.PropName(), hushvale::EnumName(type));
        EXPECT_NE(prop.CurrentSingleProp(), nullptr);
        // Frees the cell for the next type in the list, as all six are built on the same one.
        prop.SetDeath(false);
    }
    EXPECT_EQ(m_log.Count(engine::LogSeverity::Error), 0u);
}

}  // namespace
}  // namespace defence_test
