/*
 * Puts the door of a fresh room through hits, shields, regeneration, repairs, level-ups, and death
 * or revival. Damage enters through OnAttack, and the tests read back the door's blood, the room's
 * hurt record and the events heard by a listening prop. Registering a survivor in the room starts
 * regeneration, and whether that survivor is the player's decides if a broken door is offered a
 * revival. For that reason the revival tests set the offer and the occupant before the breaking
 * hit. Percentages are of the level 1 maximum of 400, so 2 % is 8 blood.
 */
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "WorldTest.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "game/match/GameMain.h"
#include "game/match/GameResponse.h"
#include "game/presentation/BloodController.h"
#include "game/world/DoorPropObj.h"
#include "game/world/DoorWayObj.h"
#include "game/world/RoomController.h"
#include "game/world/UpLevelPlaceObj.h"
#include "game/world/WorldLayers.h"

namespace world_test {
namespace {

using hushvale::DoorPropObj;
using hushvale::GameMain;
using hushvale::GameResponse;
using hushvale::RoomEventType;

// The shipped door: 400 blood at level 1, 700 at level 2, 1100 at level 3.
constexpr float kLevel1Blood = 400.0f;
constexpr float kLevel2Blood = 700.0f;
// Occupants are registered by a call and need not walk in, so they are kept well away from the
// room and its door.
constexpr engine::Vector2 kFarAway{-20.0f, -20.0f};

class DoorPropTest : public WorldTest {
protected:
    // The cast is unchecked and relies on the room's door being a DoorPropObj.
    DoorPropTest() : room(BuildRoom(XDoorRoom())), door(static_cast<DoorPropObj&>(*room.DoorObj())) {}

    // Leaves the door at `blood` by one hit.
    void WoundTo(float blood) { door.OnAttack(door.Blood() - blood); }
    // The comparison adds 0 or 1, so events of other types leave the count as it is.
    int WeakDoorEvents(const ListeningProp& listener) const {
        int count = 0;
        for (const auto& heard : listener.heard)
            count += heard.type == RoomEventType::OnDoorBlood30PercentEvent;
        return count;
    }
    // Takes the room without a walk to the bed. It also starts the door's regeneration, so the
    // repair tests leave the room without an owner to keep their sums exact.
    void Occupy(bool mine) {
        auto* survivor = SpawnSurvivor(mine, kFarAway).GetComponent<TestSurvivor>();
        room.RegisterCharactor(*survivor);
    }

    // Has to stay above door: members are initialised in the order they are declared, and door is
    // bound through room.
    RoomController& room;
    DoorPropObj& door;
};

TEST_F(DoorPropTest, StartsAtLevelOneWithFullBlood) {
    EXPECT_EQ(door.PropName(), "1铁门1");
    EXPECT_EQ(door.mPropType(), hushvale::PropType::铁门);
    EXPECT_EQ(door.Level(), 1);
    EXPECT_FLOAT_EQ(door.Blood(), kLevel1Blood);
    EXPECT_FLOAT_EQ(door.TotalBlood(), kLevel1Blood);
    EXPECT_FALSE(door.IsRepairShown());
}

// Props sound only in the camera's view, whose area sits on its own layer.
TEST_F(DoorPropTest, TheDoorIsInHearingRangeWhileTheCamerasViewCoversIt) {
    engine::GameObject& view = scene().CreateGameObject("View");
    view.SetLayer(hushvale::WorldLayers::kViewCheck);
    MoveTo(view, {3.5f, 1.5f});
    auto* area = view.AddComponent<engine::BoxCollider2D>();
    area->SetSize({4.0f, 4.0f});
    area->SetIsTrigger(true);
    // The physics needs to run before the overlap of door and view is reported, hence the frames
    // after each move.
    Frames(2);
    EXPECT_TRUE(door.IsMusicSizeRange());

    MoveTo(view, {30.0f, 30.0f});
    Frames(2);
    EXPECT_FALSE(door.IsMusicSizeRange());
}

TEST_F(DoorPropTest, AHitTakesBloodAndIsRecordedForTheRoom) {
    door.OnAttack(100.0f);
    door.OnAttack(50.5f);
    EXPECT_FLOAT_EQ(door.Blood(), 249.5f);
    EXPECT_FLOAT_EQ(room.TotalDoorHurtRecord(), 150.5f);
    // Added blindly, this would bring the record down to 140.5.
    door.OnAttack(-10.0f);  // not recorded
    EXPECT_FLOAT_EQ(room.TotalDoorHurtRecord(), 150.5f);
}

TEST_F(DoorPropTest, TheGaugeStandsAboveTheDoorAndTurnsFromGreenToYellowToRed) {
    const hushvale::BloodController& bar = *door.gameObject().GetComponentInChildren<hushvale::BloodController>(true);
    EXPECT_GT(bar.transform().position().y, door.transform().position().y + 0.5f) << "clear of the door's top";
    // Reads the sprite anew on each call, so it tells the colour after the latest change.
    const auto colour = [&bar] { return bar.BloodSprite()->sprite()->name; };
    // The three hits leave 75 %, 50 % and 25 % of 400, one value inside each colour's range; the
    // exact borders are not tested here.
    WoundTo(300.0f);
    EXPECT_EQ(colour(), "bar_world_green");
    WoundTo(200.0f);
    EXPECT_EQ(colour(), "bar_world_yellow");
    WoundTo(100.0f);
    EXPECT_EQ(colour(), "bar_world_red");
    // The colour has to follow the blood upwards too, not just down with the hits.
    door.OnBloodChange(kLevel1Blood);
    EXPECT_EQ(colour(), "bar_world_green") << "repaired";
}

struct WeakDoorCase {
    const char* name;
    // Blood left after each hit, not damage. The values must fall, since WoundTo turns a rise into
    // a negative hit.
    std::vector<float> bloodAfterEachHit;  // out of 400
    int events;
};

// GoogleTest finds this by the argument's namespace, so it must stay beside the struct. Without it
// a failing case would be printed as raw bytes.
void PrintTo(const WeakDoorCase& c, std::ostream* out) {
    *out << c.name;
}

class WeakDoorEventTest : public DoorPropTest, public ::testing::WithParamInterface<WeakDoorCase> {};

// The check reads the blood before the hit, and it fires on every hit at 30 % or below.
TEST_P(WeakDoorEventTest, FiresForHitsLandingOnADoorAtThirtyPercentOrLess) {
    // Placed before the first hit, since it can count just the events raised while it stands in
    // the room.
    ListeningProp& listener = AddListener(room, {2, 3});
    for (const float blood : GetParam().bloodAfterEachHit) WoundTo(blood);
    EXPECT_EQ(WeakDoorEvents(listener), GetParam().events);
    // front() on an empty list is undefined, and a case that expects no events may leave the list
    // empty.
    if (!listener.heard.empty()) {
        EXPECT_EQ(listener.heard.front().sender, &door);
    }
}

// The border is 120 blood. In the second case the hits land at 400, 124 and 80, and just the last
// of these is low enough. In the third, 400 passes but exactly 120 counts. In the fourth, the hits
// on 100, 80 and 60 fire, while the one on 400 does not.
INSTANTIATE_TEST_SUITE_P(
    Hits, WeakDoorEventTest,
    ::testing::Values(WeakDoorCase{"HealthyDoor", {300.0f, 200.0f}, 0},
                      WeakDoorCase{"FromThirtyOneToTwentyThenAgain", {124.0f, 80.0f, 60.0f}, 1},
                      WeakDoorCase{"ExactlyThirtyPercent", {120.0f, 100.0f}, 1},
                      WeakDoorCase{"EveryWeakHitFires", {100.0f, 80.0f, 60.0f, 40.0f}, 3}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DoorPropTest, AShieldedDoorTakesNoDamageAndNoRecord) {
    door.Shield(20.0f);
    Frames(1);
    door.OnAttack(100.0f);
    EXPECT_FLOAT_EQ(door.Blood(), kLevel1Blood);
    EXPECT_FLOAT_EQ(room.TotalDoorHurtRecord(), 0.0f);
    // A little longer than the shield's 20 s, so the next hit lands on a bare door and takes its
    // full 100.
    Seconds(20.1);
    EXPECT_FALSE(door.IsProtected());
    door.OnAttack(100.0f);
    EXPECT_FLOAT_EQ(door.Blood(), 300.0f);
}

TEST_F(DoorPropTest, TheFirstProtectionToEndClearsTheSharedShield) {
    door.Shield(3.0f);
    Seconds(1.0);
    door.Shield(10.0f);
    // The clock stands at 3.5 s. The first shield ended at 3 s and took the protection with it,
    // although the second would have run until 11 s.
    Seconds(2.5);
    EXPECT_FALSE(door.IsProtected());
}

TEST_F(DoorPropTest, RegenerationStartsWhenSomeoneTakesTheDoorsRoom) {
    WoundTo(100.0f);
    Seconds(2.0);
    EXPECT_FLOAT_EQ(door.Blood(), 100.0f) << "nobody owns the room yet";

    // Heard by the door as well, but for a room that is not its own, so its blood must stay at
    // 100.
    GameResponse::OnRoomRegister.Raise(0, nullptr);  // another room
    Seconds(2.0);
    EXPECT_FLOAT_EQ(door.Blood(), 100.0f);

    Occupy(false);
    // One tick of 25 blood falls at 1 s; the extra 0.05 s keeps the check clear of the tick's own
    // frame.
    Seconds(1.05);
    EXPECT_FLOAT_EQ(door.Blood(), 125.0f) << "6.25 % of 400 a second";
    Seconds(1.0);
    EXPECT_FLOAT_EQ(door.Blood(), 150.0f);
    // From 150 the door needs ten ticks to be full. The other ten seconds show that the ticks add
    // nothing beyond 400.
    Seconds(20.0);
    EXPECT_FLOAT_EQ(door.Blood(), kLevel1Blood) << "capped at the maximum";
}

TEST_F(DoorPropTest, ARepairGivesFiveTicksOfTwoPercentAndShowsTheWrenchForFiveSeconds) {
    WoundTo(200.0f);
    door.OnUserClickRepaireDoor();
    EXPECT_FLOAT_EQ(door.Blood(), 208.0f) << "the first tick comes at once";
    EXPECT_TRUE(door.IsRepairShown());
    // By now the ticks at 0, 1, 2, 3 and 4 s have come: 200 + 5 x 8 = 240. The next wait would
    // reveal a sixth.
    Seconds(4.1);
    EXPECT_FLOAT_EQ(door.Blood(), 240.0f);
    Seconds(2.0);
    EXPECT_FLOAT_EQ(door.Blood(), 240.0f) << "a repair restores 10 % in all";
    EXPECT_FALSE(door.IsRepairShown());
}

TEST_F(DoorPropTest, OverlappingRepairsRunSideBySide) {
    WoundTo(200.0f);
    door.OnUserClickRepaireDoor();
    Seconds(0.5);
    door.OnUserClickRepaireDoor();
    Seconds(5.0);
    // Each repair gives its full 40. Had the second click been ignored the door would hold 240,
    // and had it restarted the first repair, 248.
    EXPECT_FLOAT_EQ(door.Blood(), 280.0f);
}

TEST_F(DoorPropTest, RepairingAFullDoorKeepsItAtItsMaximum) {
    door.OnUserClickRepaireDoor();
    // Both ways of repairing are tried, as each has to respect the maximum.
    door.RecoverDoorBloodByProp();
    Seconds(5.0);
    EXPECT_FLOAT_EQ(door.Blood(), kLevel1Blood);
}

TEST_F(DoorPropTest, ARepairBenchTickGivesTwoPercent) {
    WoundTo(100.0f);
    door.RecoverDoorBloodByProp();
    EXPECT_FLOAT_EQ(door.Blood(), 108.0f);
}

TEST_F(DoorPropTest, ALevelUpRefillsTheDoorToTheNewMaximum) {
    WoundTo(50.0f);
    ASSERT_TRUE(door.UpLevel(2));
    // The refill does not depend on the blood left: 50 becomes 700, not 350 (the 300 gained in
    // maximum added on).
    EXPECT_FLOAT_EQ(door.Blood(), kLevel2Blood);
    EXPECT_FLOAT_EQ(door.TotalBlood(), kLevel2Blood);
    EXPECT_TRUE(m_log.Contains("升级后成功刷新血量700"));
    // The prop keeps its name through the level-up, so the level argument is what tells the two
    // questions apart.
    EXPECT_TRUE(room.CheckContainProp("1铁门1", 2));
    EXPECT_FALSE(room.CheckContainProp("1铁门1", 3));
}

TEST_F(DoorPropTest, ALethalHitBreaksTheDoorAndEndsItsWay) {
    hushvale::UpLevelPlaceObj& place = *room.DoorUpLevlPlace();
    // Shown beforehand, so that finding it hidden later is the work of the break.
    place.ShowUpLevelTip(true);
    int deaths = 0;
    // The connection is held in a variable for the whole test, and deaths is declared before it
    // because the callback writes to it.
    const engine::Connection watch = room.OnDoorDeath.Subscribe([&deaths] { ++deaths; });

    // Damage equal to the blood is enough: a door at exactly zero breaks.
    door.OnAttack(kLevel1Blood);

    EXPECT_TRUE(door.IsDeath());
    EXPECT_EQ(room.DoorObj(), nullptr) << "destroyed at once";
    EXPECT_EQ(deaths, 1);
    EXPECT_FALSE(place.IsUpLevelTipShown());
    EXPECT_TRUE(place.CheckEmpty());
    EXPECT_FALSE(room.MyDoorWayObj()->Trigger()->enabled());
}

TEST_F(DoorPropTest, ADeadDoorIgnoresFurtherHits) {
    door.OnAttack(kLevel1Blood);
    const float recorded = room.TotalDoorHurtRecord();
    door.OnAttack(10.0f);
    EXPECT_FLOAT_EQ(room.TotalDoorHurtRecord(), recorded);
}

// The rebirth offer as the popup would make it: it answers at once.
struct RevivalAnswer {
    int offers = 0;
    bool grant = true;
    // The returned function captures this, so the answer has to stay alive and in place for as
    // long as a door may still ask it.
    GameMain::DoorRevivalOffer Offer() {
        return [this](std::function<void()> onCancel, std::function<void()> onFinish) {
            ++offers;
            if (grant) {
                // Called from inside the offer, so the door is already revived or broken when the
                // hit that caused the offer returns.
                onFinish();
            } else {
                onCancel();
            }
        };
    }
};

TEST_F(DoorPropTest, ThePlayersBrokenDoorIsOfferedARevivalThatRaisesItOneLevel) {
    RevivalAnswer answer;
    GameMain::Instance()->SetDoorRevivalOffer(answer.Offer());
    Occupy(true);

    // One more than the door has. The revival fills it to 700 and not 699, so the excess is not
    // carried over.
    door.OnAttack(kLevel1Blood + 1.0f);

    EXPECT_EQ(answer.offers, 1);
    EXPECT_FALSE(door.IsDeath());
    EXPECT_EQ(door.Level(), 2);
    EXPECT_FLOAT_EQ(door.Blood(), kLevel2Blood);
    // Answered at once, the offer leaves nothing pending: the next break is offered again.
    EXPECT_FALSE(door.IsRevivalPending());
    door.OnAttack(kLevel2Blood + 1.0f);
    EXPECT_EQ(answer.offers, 2);
}

TEST_F(DoorPropTest, ARefusedRevivalLetsTheDoorBreak) {
    RevivalAnswer answer{.grant = false};
    GameMain::Instance()->SetDoorRevivalOffer(answer.Offer());
    Occupy(true);

    door.OnAttack(kLevel1Blood);

    EXPECT_EQ(answer.offers, 1);
    EXPECT_TRUE(door.IsDeath());
    EXPECT_FALSE(door.IsRevivalPending());
    EXPECT_EQ(room.DoorObj(), nullptr);
}

TEST_F(DoorPropTest, APendingRevivalKeepsTheDoorStandingAtNoBlood) {
    std::function<void()> finish;
    // Keeps the finishing callback without calling it, which plays a popup the player has not
    // answered yet.
    GameMain::Instance()->SetDoorRevivalOffer(
        [&finish](std::function<void()>, std::function<void()> onFinish) { finish = std::move(onFinish); });
    Occupy(true);

    door.OnAttack(kLevel1Blood + 50.0f);
    door.OnAttack(10.0f);  // a second blow while the popup is open asks nothing more

    EXPECT_FALSE(door.IsDeath());
    EXPECT_TRUE(door.IsRevivalPending());
    EXPECT_LE(door.Blood(), 0.0f);
    // Calling an empty std::function throws, so the test stops here if the offer was never made.
    ASSERT_TRUE(finish);
    finish();
    EXPECT_FLOAT_EQ(door.Blood(), kLevel2Blood);
}

TEST_F(DoorPropTest, OnlyThePlayersDoorInTheClassicModeIsOffered) {
    RevivalAnswer answer;
    GameMain::Instance()->SetDoorRevivalOffer(answer.Offer());
    // The offer is in place, so hearing none comes from the occupant not being the player's.
    Occupy(false);
    door.OnAttack(kLevel1Blood);
    EXPECT_EQ(answer.offers, 0);
    EXPECT_TRUE(door.IsDeath());
}

TEST_F(DoorPropTest, ARevivedDoorAtItsTopLevelIsRefilledWhereItStands) {
    RevivalAnswer answer;
    GameMain::Instance()->SetDoorRevivalOffer(answer.Offer());
    Occupy(true);
    // Climbs level by level, and each step has to succeed for the door to stand at 8.
    for (int level = 2; level <= 8; ++level) ASSERT_TRUE(door.UpLevel(level));
    const float top = door.TotalBlood();

    door.OnAttack(top);

    EXPECT_FALSE(door.IsDeath());
    // There is no ninth level to rise to, so the revival keeps level 8 and just restores the
    // blood.
    EXPECT_EQ(door.Level(), 8);
    EXPECT_FLOAT_EQ(door.Blood(), top);
}

}  // namespace
}  // namespace world_test
