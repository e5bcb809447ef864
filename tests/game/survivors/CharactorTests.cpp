/*
 * Checks how computer and player survivors earn, take a room, die, get reset, change looks and
 * walk. A test spawns them through the shared fixture, calls them or raises a GameResponse
 * notification, lets game time pass with Seconds or Frames, and reads the state back. Tests about
 * coins, resets and the stick place survivors far from the room, so that its door way and bed stay
 * out of the result. Coin counts follow from the seconds run since StartEarnCoin, and waits end
 * between two ticks so that a count does not hang on one frame.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "SurvivorTest.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "game/data/CharactorConfig.h"
#include "game/match/GameResponse.h"
#include "game/survivors/AICharactor.h"
#include "game/survivors/MainCharactorController.h"
#include "game/world/RoomController.h"
#include "game/world/RoomPropsObj.h"
#include "game/world/UpLevelPlaceObj.h"

namespace survivor_test {
namespace {

using hushvale::AICharactor;
using hushvale::BaseCharactor;
using hushvale::GameResponse;
using hushvale::MainCharactorController;
using hushvale::RoomController;
using world_test::XDoorRoom;
using world_test::YDoorRoom;

// The middle of the cell (4, 0), in the corridor row below the X door room. A survivor starting
// here is outside the walls and has to go through the door way to reach the bed.
constexpr engine::Vector2 kCorridor{4.5f, 0.5f};
// Below the room, so no door way or inner area meets the survivor.
constexpr engine::Vector2 kFarAway{20.0f, -20.0f};

// What the match screen hears of coins, (coin, power) per notification.
struct CoinsHeard {
    // Declaring the deleted copy constructor below takes away the implicit default one, so it is
    // asked for by name.
    CoinsHeard() = default;
    // The subscription captures this. A copy would carry a callback that still writes into the
    // first object's list, and deleting the copies also keeps the compiler from adding moves.
    CoinsHeard(const CoinsHeard&) = delete;
    CoinsHeard& operator=(const CoinsHeard&) = delete;

    // Declared before the connection on purpose: members are destroyed in reverse order, so the
    // connection goes before the list its callback fills.
    std::vector<std::pair<int, int>> coins;
    // Listening begins at construction, so the tests create this before they spawn survivors and
    // would also hear a notification raised by spawning.
    engine::Connection listening = GameResponse::OnGameCoinChange.Subscribe(
        [this](int coin, int power) { coins.emplace_back(coin, power); });
};

class CharactorTest : public SurvivorTest {
protected:
    // The look's skeletal animation, among the survivor's children.
    static engine::SkeletonAnimation* Skeleton(BaseCharactor& survivor) {
        // Looked up afresh on each call, because UpdateMatchInfo swaps the look and a pointer
        // taken before it would still mean the old one. Tests check the result for null before
        // they use it.
        return survivor.gameObject().GetComponentInChildren<engine::SkeletonAnimation>(true);
    }
};

TEST_F(CharactorTest, WalkingIncomeIsOneCoinASecondUntilTheRoomIsTaken) {
    // After the position come the look and the charactor id. The two survivors differ in both, so
    // they are separate students to the game.
    AICharactor& walker = SpawnComputer(kFarAway, 1, 1);
    AICharactor& sleeper = SpawnComputer(kFarAway, 2, 2);
    RoomController& room = BuildRoom(XDoorRoom());
    walker.StartEarnCoin();
    sleeper.StartEarnCoin();

    // Halfway between two ticks: those at 1, 2 and 3 s have paid and the one at 4 s has not, so
    // both purses hold 3.
    Seconds(3.5);
    EXPECT_EQ(walker.Coin(), 3);
    EXPECT_EQ(sleeper.Coin(), 3);
    ASSERT_TRUE(sleeper.AttachRoom(room));
    // The walking tick that was due at 4 s does not come; the bed's first payout is at 4.5 s.
    Seconds(0.75);
    // The clock stands at 4.25 s. A walking income that went on after AttachRoom would show 4
    // here, while the walker, who took no room, did get its fourth coin.
    EXPECT_EQ(sleeper.Coin(), 3);
    EXPECT_EQ(walker.Coin(), 4);

    // 3.5 + 0.75 + 6.0 makes 10.25 s, hence ten ticks. Nothing was spent, so purse and total
    // agree.
    Seconds(6.0);
    EXPECT_EQ(walker.Coin(), 10) << "never attached: one coin every second";
    EXPECT_EQ(walker.TotalCoin(), 10);
}

TEST_F(CharactorTest, GainsCountTowardsTheTotalAndSpendingDoesNot) {
    AICharactor& survivor = SpawnComputer(kFarAway);
    // The total grows by the rise over the purse's last value. Going from 4 to 9 adds 5, which
    // makes 15 rather than 19; setting 9 again adds nothing, and falling to 4 or 0 takes nothing
    // away.
    const std::vector<std::pair<int, int>> coinThenTotal{{10, 10}, {4, 10}, {9, 15}, {9, 15}, {0, 15}};
    for (const auto& [coin, total] : coinThenTotal) {
        survivor.SetCoin(coin);
        EXPECT_EQ(survivor.Coin(), coin);
        EXPECT_EQ(survivor.TotalCoin(), total) << "after setting " << coin;
    }
    survivor.SetPower(50);
    EXPECT_EQ(survivor.Power(), 50);
    EXPECT_EQ(survivor.TotalCoin(), 15) << "power is no coin";
}

// One way to make a free room unfit. The name becomes the test's suffix, so it has to be unique
// and made of letters, digits or underscores.
struct Refusal {
    std::string name;
    // Runs after the room and both survivors exist and just before the attempt. An ASSERT inside
    // it leaves the lambda alone; the test body still goes on to AttachRoom.
    std::function<void(RoomController& room, engine::Scene& scene, BaseCharactor& other)> spoil;
};

class AttachRoomTest : public CharactorTest, public ::testing::WithParamInterface<Refusal> {};

TEST_P(AttachRoomTest, IsRefusedAndLeavesBothAsTheyWere) {
    RoomController& room = BuildRoom(XDoorRoom());
    AICharactor& other = SpawnComputer(kFarAway, 2, 2);
    AICharactor& survivor = SpawnComputer(kCorridor, 1, 1);
    GetParam().spoil(room, scene(), other);

    EXPECT_FALSE(survivor.AttachRoom(room));
    EXPECT_FALSE(survivor.IsAttachRoom());
    // Compared with this survivor and not with null, because in the TakenRoom case the room
    // rightly holds the other one. The cast gives the interface pointer that the room hands out.
    EXPECT_NE(room.AttachCharactor(), static_cast<hushvale::IRoomCharactor*>(&survivor));
}

// No frame runs between the spoiling and the attempt, so AttachRoom itself has to notice a
// destroyed bed or a hidden door at that moment; it cannot wait for a later update.
INSTANTIATE_TEST_SUITE_P(
    Refusals, AttachRoomTest,
    ::testing::Values(
        Refusal{"TakenRoom", [](RoomController& room, engine::Scene&,
                                BaseCharactor& other) { ASSERT_TRUE(other.AttachRoom(room)); }},
        Refusal{"DestroyedBed", [](RoomController& room, engine::Scene& scene,
                                   BaseCharactor&) { scene.Destroy(room.BedProp()->gameObject()); }},
        Refusal{"DeadBed", [](RoomController& room, engine::Scene&,
                              BaseCharactor&) { room.BedProp()->SetDeath(false); }},
        Refusal{"HiddenDoor", [](RoomController& room, engine::Scene&,
                                 BaseCharactor&) { room.DoorObj()->gameObject().SetActive(false); }},
        Refusal{"DeadDoor", [](RoomController& room, engine::Scene&,
                               BaseCharactor&) { room.DoorObj()->SetDeath(false); }}),
    [](const ::testing::TestParamInfo<Refusal>& info) { return info.param.name; });

TEST_F(CharactorTest, AttachRoomTakesAFreeRoomOnceAndNeverASecond) {
    RoomController& first = BuildRoom(XDoorRoom());
    RoomController& second = BuildRoom(YDoorRoom());
    AICharactor& survivor = SpawnComputer(kCorridor);

    ASSERT_TRUE(survivor.AttachRoom(first));
    EXPECT_EQ(survivor.AttachRoomCtr(), &first);
    EXPECT_EQ(first.AttachCharactor(), static_cast<hushvale::IRoomCharactor*>(&survivor));
    EXPECT_FALSE(survivor.AttachRoom(second)) << "one purse, one room";
    // The refusal must come before the second room is touched. Otherwise that room would count as
    // taken by a survivor who sleeps elsewhere.
    EXPECT_FALSE(second.isHasAttahCharactor());
}

TEST_F(CharactorTest, ADeadSurvivorTakesNoRoom) {
    RoomController& room = BuildRoom(XDoorRoom());
    AICharactor& survivor = SpawnComputer(kCorridor);
    survivor.SetDeath();
    EXPECT_FALSE(survivor.AttachRoom(room));
    EXPECT_FALSE(room.isHasAttahCharactor());
}

TEST_F(CharactorTest, ResetForgetsTheRoomAndThePurse) {
    RoomController& room = BuildRoom(XDoorRoom());
    AICharactor& survivor = SpawnComputer(kCorridor);
    ASSERT_TRUE(survivor.AttachRoom(room));
    // Purse, power and both flags are moved off their resting values first, so that the checks
    // after Reset would fail if one of them were left alone.
    survivor.SetCoin(40);
    survivor.SetPower(7);
    survivor.SetInDoor(true);
    survivor.SetKillGhost(true);

    survivor.Reset();
    EXPECT_FALSE(survivor.IsAttachRoom()) << "a reused survivor starts the next match without a room";
    EXPECT_EQ(survivor.AttachRoomCtr(), nullptr);
    EXPECT_EQ(survivor.Coin(), 0);
    EXPECT_EQ(survivor.Power(), 0);
    EXPECT_EQ(survivor.TotalCoin(), 0);
    EXPECT_FALSE(survivor.IsInDoor());
    EXPECT_FALSE(survivor.IsKillGhost());
    EXPECT_FALSE(survivor.HasMatchInfo());
    // Reset leaves the object hidden. Whoever reuses the survivor has to give it new match info
    // and switch it on again.
    EXPECT_FALSE(survivor.gameObject().activeSelf());
}

TEST_F(CharactorTest, ResetTellsTheMatchScreenOnlyOfThePlayersPurse) {
    CoinsHeard heard;
    MainCharactorController& player = SpawnPlayer(kFarAway);
    AICharactor& computer = SpawnComputer(kFarAway);
    player.SetCoin(12);
    computer.SetCoin(12);

    computer.Reset();
    // Still empty although both purses were set to 12 by hand: SetCoin raises no notification for
    // the player either, so the single (0, 0) below comes from the player's Reset.
    EXPECT_TRUE(heard.coins.empty());
    player.Reset();
    EXPECT_EQ(heard.coins, (std::vector<std::pair<int, int>>{{0, 0}}));
}

TEST_F(CharactorTest, ThePlayersWalkingCoinsReachTheMatchScreenAsTheyCome) {
    CoinsHeard heard;
    MainCharactorController& player = SpawnPlayer(kFarAway);
    AICharactor& computer = SpawnComputer(kFarAway);
    player.StartEarnCoin();
    computer.StartEarnCoin();
    Seconds(2.5);
    // Ticks at 1 and 2 s, each heard as the new coin count with power 0. The computer earned the
    // same two coins, and they are absent here.
    EXPECT_EQ(heard.coins, (std::vector<std::pair<int, int>>{{1, 0}, {2, 0}}));
}

TEST_F(CharactorTest, StartingTheIncomeAgainKeepsOneCoinASecond) {
    AICharactor& survivor = SpawnComputer(kFarAway);
    survivor.StartEarnCoin();
    survivor.StartEarnCoin();
    // Two incomes running side by side would have paid 4 coins by now.
    Seconds(2.5);
    EXPECT_EQ(survivor.Coin(), 2);
}

TEST_F(CharactorTest, UpdateMatchInfoRevivesAndDressesTheSurvivor) {
    AICharactor& survivor = SpawnComputer(kFarAway, 1);
    survivor.SetDeath();
    EXPECT_TRUE(survivor.IsDeath());
    EXPECT_FALSE(survivor.gameObject().activeSelf()) << "the dead are hidden";
    EXPECT_FALSE(survivor.IsValid());

    // Look 3 and id 4 differ, so mixing up the two ids would show below. The new info ends the
    // death but the object was hidden by it, so switching it on is a step of its own.
    survivor.UpdateMatchInfo(Place(3, 4, false));
    survivor.gameObject().SetActive(true);
    EXPECT_FALSE(survivor.IsDeath());
    EXPECT_TRUE(survivor.IsValid());
    EXPECT_EQ(survivor.CharactorID(), 4);
    EXPECT_EQ(survivor.CharactorConfigID(), 3);
    EXPECT_EQ(survivor.CharactorName(), "portrait_student3");
    ASSERT_NE(survivor.RuntimeCharactorConfig(), nullptr);
    Frames(1);

    // The old look is gone; the new one plays its idle in its own skin.
    std::vector<std::string> looks;
    for (engine::Transform* child : survivor.transform().children()) {
        // A look marked for destruction can still hang among the children, so it is skipped and
        // not counted as a second look.
        if (!child->gameObject().IsBeingDestroyed()) looks.push_back(child->gameObject().name());
    }
    EXPECT_EQ(looks, std::vector<std::string>{"Survivor3(Clone)"});
    engine::SkeletonAnimation* skeleton = Skeleton(survivor);
    ASSERT_NE(skeleton, nullptr);
    EXPECT_EQ(skeleton->skeleton().skin(), "Survivor3");
    ASSERT_NE(skeleton->animationState().GetCurrent(0), nullptr);
    EXPECT_EQ(skeleton->animationState().GetCurrent(0)->animationName(), "idle");
}

TEST_F(CharactorTest, AnUnknownLookWearsTheFirst) {
    // Starts in look 4, so that ending in look 1 proves a fallback and not just that the old look
    // was kept.
    AICharactor& survivor = SpawnComputer(kFarAway, 4);
    survivor.UpdateMatchInfo(Place(99, 1, false));
    ASSERT_NE(survivor.RuntimeCharactorConfig(), nullptr);
    EXPECT_EQ(survivor.RuntimeCharactorConfig()->ID, 1);
    ASSERT_NE(Skeleton(survivor), nullptr);
    EXPECT_EQ(Skeleton(survivor)->skeleton().skin(), "Survivor1");
}

TEST_F(CharactorTest, ThePlayerDyingHidesTheRoomsPlaces) {
    RoomController& room = BuildRoom(XDoorRoom());
    MainCharactorController& player = SpawnPlayer(kCorridor);
    ASSERT_TRUE(player.AttachRoom(room));
    room.ShowAllLevelPlace();

    player.SetDeath();
    EXPECT_TRUE(player.IsDeath());
    for (const auto& place : room.UpLevelObjs()) EXPECT_FALSE(place->gameObject().activeSelf());
}

TEST_F(CharactorTest, OnlyARightwardStickFacesRight) {
    MainCharactorController& player = SpawnPlayer(kFarAway);
    engine::SkeletonAnimation* skeleton = Skeleton(player);
    ASSERT_NE(skeleton, nullptr);
    // The sign of x alone decides: 0.2 is enough to face right, and zero x faces left, even at
    // rest. The upward push follows a rightward one and still turns the survivor, so the last
    // facing is not remembered.
    const std::vector<std::pair<engine::Vector2, float>> stickThenScale{
        {{1.0f, 0.0f}, 1.0f},   {{0.0f, 1.0f}, -1.0f},  {{0.2f, -0.9f}, 1.0f},
        {{0.0f, -1.0f}, -1.0f}, {{-0.5f, 0.5f}, -1.0f}, {{0.0f, 0.0f}, -1.0f}};
    for (const auto& [stick, scale] : stickThenScale) {
        // Raise calls its listeners before it returns, so the scale can be read without running a
        // frame.
        GameResponse::OnUserMove.Raise(stick.x, stick.y);
        EXPECT_EQ(skeleton->skeleton().scaleX(), scale) << stick.x << ", " << stick.y;
    }
}

TEST_F(CharactorTest, TheStickStartsAndEndsTheRun) {
    MainCharactorController& player = SpawnPlayer(kFarAway);
    engine::SkeletonAnimation* skeleton = Skeleton(player);
    ASSERT_NE(skeleton, nullptr);
    // Begin and end switch the animation by themselves; no move notification is needed in between.
    GameResponse::OnUserBeginMove.Raise();
    EXPECT_EQ(skeleton->animationState().GetCurrent(0)->animationName(), "run");
    GameResponse::OnUserEndMove.Raise();
    EXPECT_EQ(skeleton->animationState().GetCurrent(0)->animationName(), "idle");
}

TEST_F(CharactorTest, AComputerSurvivorWalksToItsBedAndIsToldOnceOnArrival) {
    RoomController& room = BuildRoom(XDoorRoom());
    AICharactor& survivor = SpawnComputer(kCorridor);
    int arrivals = 0;
    const engine::Vector3 bedFront = room.GetRoomInfo().bedFront;
    survivor.SetDestination(bedFront, [&] { ++arrivals; });

    Seconds(1.0);
    EXPECT_EQ(arrivals, 0);
    // Seven seconds in all leave time to spare after the arrival, so a callback repeated while the
    // survivor stands at the bed would push the count above 1.
    Seconds(6.0);
    EXPECT_EQ(arrivals, 1);
    EXPECT_LT(engine::Vector3::Distance(survivor.transform().position(), bedFront),
              AICharactor::kArrivalDistance);
}

TEST_F(CharactorTest, ANewDestinationDropsTheOldArrival) {
    BuildRoom(XDoorRoom());
    AICharactor& survivor = SpawnComputer(kCorridor);
    std::vector<std::string> arrived;
    survivor.SetDestination({1.5f, 0.5f, 0.0f}, [&] { arrived.push_back("west"); });
    // Two frames let the walk west begin but are far too short for its 3 units, so the first
    // callback is still waiting when the second destination replaces it.
    Frames(2);
    survivor.SetDestination({6.5f, 0.5f, 0.0f}, [&] { arrived.push_back("east"); });
    Seconds(5.0);
    EXPECT_EQ(arrived, std::vector<std::string>{"east"});
}

}  // namespace
}  // namespace survivor_test
