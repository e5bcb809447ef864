/*
 * Checks how the bed turns a survivor nearby into a sleeping room owner. A survivor is spawned
 * beside the bed, a frame is stepped so the trigger notices it, and the button is tapped by
 * calling its handler. A successful tap attaches the player, swaps the player's object for a
 * sleeper sprite, closes the door and gives the room a build controller. The other cases cover a
 * refused tap, a computer survivor and a cleared room.
 */
#include <gtest/gtest.h>

#include "EconomyTest.h"
#include "engine/core/GameObject.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/economy/BedPropObj.h"
#include "game/economy/BuildController.h"
#include "game/match/GameResponse.h"
#include "game/survivors/AIBuildController.h"
#include "game/survivors/AICharactor.h"
#include "game/survivors/MainCharactorController.h"
#include "game/world/RoomController.h"

namespace economy_test {
namespace {

using engine::LogSeverity;

constexpr engine::Vector2 kBesideTheBed{4.5f, 3.6f};  // inside the bed's area
constexpr engine::Vector2 kAcrossTheRoom{1.5f, 2.5f};

class BedTest : public EconomyTest {
protected:
    // Members are initialised in declaration order, so room must stay declared above bed, which is
    // looked up through it. The reference cast throws if the room's bed is of another type.
    BedTest()
        : room(BuildRoom(world_test::XDoorRoom())),
          bed(dynamic_cast<hushvale::BedPropObj&>(*room.BedProp())) {}

    // Asks for activeInHierarchy, so a hidden parent counts as a hidden button too.
    bool ButtonShown() const { return bed.Go2BedButton()->activeInHierarchy(); }

    RoomController& room;
    hushvale::BedPropObj& bed;
};

TEST_F(BedTest, TheButtonShowsWhileThePlayerStandsBesideTheBed) {
    EXPECT_FALSE(ButtonShown());
    EXPECT_FLOAT_EQ(bed.Trigger()->radius(), 1.0f);

    hushvale::MainCharactorController& player = SpawnPlayer(kBesideTheBed);
    // One frame at ten a second; entering the area is noticed during a step, not at the spawn
    // itself.
    Step(0.1);
    EXPECT_TRUE(bed.IsMainCtrTrigger());
    EXPECT_TRUE(ButtonShown());
    EXPECT_TRUE(m_log.Contains(LogSeverity::Log, "进入床的范围"));

    hushvale::GameResponse::OnUserInPauseUI.Raise(true);
    EXPECT_FALSE(ButtonShown()) << "a pause hides it";
    hushvale::GameResponse::OnUserInPauseUI.Raise(false);
    EXPECT_TRUE(ButtonShown());

    MoveTo(player.gameObject(), kAcrossTheRoom);
    Step(0.1);
    EXPECT_FALSE(bed.IsMainCtrTrigger());
    EXPECT_FALSE(ButtonShown());
    EXPECT_TRUE(m_log.Contains(LogSeverity::Log, "退出床的范围"));
}

TEST_F(BedTest, ComputerSurvivorsDoNotBringTheButton) {
    SpawnComputer(kBesideTheBed);
    Step(0.1);
    EXPECT_FALSE(ButtonShown());
}

TEST_F(BedTest, TappingTheButtonPutsThePlayerToSleepAndClosesTheRoom) {
    hushvale::MainCharactorController& player = SpawnPlayer(kBesideTheBed);
    Step(0.1);
    bed.OnGo2BedClick();

    EXPECT_EQ(player.AttachRoomCtr(), &room);
    EXPECT_FALSE(player.gameObject().activeSelf()) << "the bed shows the sleeper instead";
    engine::SpriteRenderer& sleeper = *bed.SleepObj();
    EXPECT_TRUE(sleeper.gameObject().activeSelf());
    EXPECT_EQ(sleeper.sprite()->name, "sleep_student1");
    EXPECT_FLOAT_EQ(sleeper.transform().localScale().x, 0.6f);
    EXPECT_FLOAT_EQ(sleeper.transform().position().y, 4.75f);
    EXPECT_FALSE(ButtonShown());
    EXPECT_FALSE(bed.Trigger()->enabled());
    EXPECT_FALSE(room.IsDoorOpen());

    ASSERT_NE(room.RoomBuildController(), nullptr);
    EXPECT_EQ(room.RoomBuildController(), room.GetComponent<hushvale::BuildController>());
}

// A room whose door is broken refuses its survivor: the button and the area stay for
// another try rather than leaving the player stranded beside a dead button.
TEST_F(BedTest, ARefusedTapLeavesTheBedAsItWas) {
    // The door is broken before the player arrives, so the button still shows and the refusal
    // comes from the attach itself.
    room.DoorObj()->SetDeath(false);
    hushvale::MainCharactorController& player = SpawnPlayer(kBesideTheBed);
    Step(0.1);
    ASSERT_TRUE(ButtonShown());

    bed.OnGo2BedClick();
    EXPECT_FALSE(player.IsAttachRoom());
    EXPECT_TRUE(player.gameObject().activeSelf());
    EXPECT_TRUE(ButtonShown());
    EXPECT_TRUE(bed.Trigger()->enabled());
    EXPECT_TRUE(bed.IsMainCtrTrigger());
}

TEST_F(BedTest, AComputerSurvivorsRoomBuildsByItsPlan) {
    hushvale::AICharactor& computer = SpawnComputer(kAcrossTheRoom);
    ASSERT_TRUE(computer.AttachRoom(room));
    EXPECT_FALSE(computer.gameObject().activeSelf());
    EXPECT_TRUE(bed.SleepObj()->gameObject().activeSelf());

    const auto* plan = room.GetComponent<hushvale::AIBuildController>();
    ASSERT_NE(plan, nullptr);
    // The room's builder and the plan's builder must be one object, otherwise the two would keep
    // separate records of the same places.
    EXPECT_EQ(room.RoomBuildController(), plan->RoomBuildController());
    EXPECT_EQ(room.GetComponent<hushvale::BuildController>(), plan->RoomBuildController());

    // Three one-second payouts of 2 coins make 6; the small margin keeps the third tick inside the
    // step.
    Step(3.05);
    EXPECT_EQ(computer.Coin(), 6) << "the bed pays a computer's purse too";
}

TEST_F(BedTest, ClearingTheRoomTakesTheBedAndItsSleeperAway) {
    hushvale::MainCharactorController& player = SpawnPlayer(kBesideTheBed);
    ASSERT_TRUE(player.AttachRoom(room));
    // Fetched before the clear, because BedProp() is null afterwards and the sleeper could no
    // longer be reached.
    engine::GameObject& sleeper = bed.SleepObj()->gameObject();

    room.Clear();
    EXPECT_FALSE(sleeper.activeSelf());
    EXPECT_EQ(room.BedProp(), nullptr);
    // Long enough for two payouts, so a payment routine that survived the clear would leave 4
    // coins.
    Step(2.0);
    EXPECT_EQ(player.Coin(), 0);
}

}  // namespace
}  // namespace economy_test
