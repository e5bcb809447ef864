/*
 * Checks what a door way does as characters come and go: the player's survivor gets a button to
 * open or close the door, and everyone's presence inside the room is noted. Characters are moved
 * by position and physics frames are then run, because the areas react through their contacts. The
 * buttons depend on two things together, whether the player stands in the area and whether the
 * door is open, so the tests change one while holding the other. Breaking the door or taking the
 * room ends the door way's work.
 */
#include <gtest/gtest.h>

#include "WorldTest.h"
#include "engine/core/GameObject.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/ui/PointerEventData.h"
#include "game/match/GameResponse.h"
#include "game/world/DoorWayObj.h"
#include "game/world/RoomController.h"
#include "game/world/SpriteClickHelper.h"

namespace world_test {
namespace {

using hushvale::DoorWayObj;

constexpr engine::Vector2 kInDoorWayArea{2.5f, 2.5f};  // the area's centre, a cell inside the room
constexpr engine::Vector2 kInCorridor{6.5f, 0.5f};
constexpr engine::Vector2 kInsideTheRoom{4.5f, 3.5f};
constexpr int kContactFrames = 2;  // a physics step and its dispatch
// Waited between closing a door and opening it again, so that the first move is over before the
// next is asked for.
constexpr double kMoveSeconds = 1.05;

class DoorWayTest : public WorldTest {
protected:
    DoorWayTest() : room(BuildRoom(XDoorRoom())), way(*room.MyDoorWayObj()) {}

    // The character jumps to the spot and does not cross the cells between. Without the frames
    // after the jump, the areas would not yet have reported the contact.
    void Walk(engine::GameObject& who, engine::Vector2 to) {
        MoveTo(who, to);
        Frames(kContactFrames);
    }
    // Reads the button's own flag, not whether its parents are active, so hiding the canvas is
    // checked separately.
    bool OpenShown() const { return way.OpenDoorUI()->activeSelf(); }
    bool CloseShown() const { return way.CloseDoorUI()->activeSelf(); }
    // Calls the click handler directly, so neither the camera nor a screen position plays a part.
    // The button must carry a SpriteClickHelper.
    static void Tap(engine::GameObject& button) {
        engine::PointerEventData tap;
        button.GetComponent<hushvale::SpriteClickHelper>()->OnPointerClick(tap);
    }

    RoomController& room;
    DoorWayObj& way;
};

TEST_F(DoorWayTest, TheLocalSurvivorGetsTheButtonWhileInTheArea) {
    engine::GameObject& player = SpawnSurvivor(true, kInCorridor);
    Frames(kContactFrames);
    EXPECT_FALSE(OpenShown());
    EXPECT_FALSE(CloseShown());

    Walk(player, kInDoorWayArea);
    EXPECT_TRUE(way.MainCtrInCircle());
    EXPECT_TRUE(m_log.Contains("进入门的范围"));
    EXPECT_TRUE(CloseShown()) << "the door is open";
    EXPECT_FALSE(OpenShown());
    EXPECT_EQ(way.CloseDoorUI()->transform().position(), way.TriggerWorldPos());

    // The button is pushed away on purpose while the player stands still; it comes back only if
    // its place is set again during the stay, not just on entry.
    way.CloseDoorUI()->transform().SetPosition({0, 0, 0});
    Frames(kContactFrames);
    EXPECT_EQ(way.CloseDoorUI()->transform().position(), way.TriggerWorldPos())
        << "kept in place while inside";

    Walk(player, kInCorridor);
    EXPECT_FALSE(way.MainCtrInCircle());
    EXPECT_TRUE(m_log.Contains("退出门的范围"));
    EXPECT_FALSE(CloseShown());

    Walk(player, kInDoorWayArea);
    EXPECT_TRUE(CloseShown()) << "entering again offers the button again";
}

// The button shown is the one for the opposite state: an open door offers closing, a closed one
// opening. Each tap therefore swaps the two.
TEST_F(DoorWayTest, TheButtonsFollowTheDoorAndMoveIt) {
    SpawnSurvivor(true, kInDoorWayArea);
    Frames(kContactFrames);

    Tap(*way.CloseDoorUI());
    EXPECT_FALSE(room.IsDoorOpen());
    EXPECT_TRUE(OpenShown());
    EXPECT_FALSE(CloseShown());
    EXPECT_FALSE(way.IsDoorWayShown()) << "the passage marker shows only while the door is open";

    Seconds(kMoveSeconds);
    Tap(*way.OpenDoorUI());
    EXPECT_TRUE(room.IsDoorOpen());
    EXPECT_TRUE(CloseShown());
    EXPECT_TRUE(way.IsDoorWayShown());
}

// The player stays inside while a computer's survivor enters and leaves. If leaving cleared the
// memory without asking who left, the later closing of the door would show no button.
TEST_F(DoorWayTest, AComputerSurvivorIsNeitherOfferedButtonsNorRememberedInThePlayersStead) {
    engine::GameObject& player = SpawnSurvivor(true, kInDoorWayArea);
    engine::GameObject& computer = SpawnSurvivor(false, kInCorridor);
    Frames(kContactFrames);

    Walk(computer, kInDoorWayArea);
    Walk(computer, kInCorridor);
    EXPECT_TRUE(way.MainCtrInCircle());
    EXPECT_TRUE(CloseShown()) << "the computer's leaving hides nothing";

    // Closing the door from outside the buttons makes the door way choose a button again, which it
    // does only for a player it still remembers.
    room.OpenDoor(false, false);
    EXPECT_TRUE(OpenShown()) << "the player is still known to stand here";

    // Now the roles are swapped: only the computer's survivor is in the area, and neither button
    // may show.
    Walk(player, kInCorridor);
    Walk(computer, kInDoorWayArea);
    EXPECT_FALSE(OpenShown());
    EXPECT_FALSE(CloseShown());
}

TEST_F(DoorWayTest, APauseHidesOnlyTheButtons) {
    SpawnSurvivor(true, kInDoorWayArea);
    Frames(kContactFrames);

    hushvale::GameResponse::OnUserInPauseUI.Raise(true);
    // Only the canvas is switched off. The room, the door way and the door have to stay active, or
    // the pause would stop more than the buttons.
    EXPECT_FALSE(way.DoorUICanvas()->activeSelf());
    EXPECT_TRUE(room.gameObject().activeInHierarchy());
    EXPECT_TRUE(way.gameObject().activeInHierarchy());
    EXPECT_TRUE(room.DoorObj()->gameObject().activeInHierarchy());

    hushvale::GameResponse::OnUserInPauseUI.Raise(false);
    EXPECT_TRUE(way.DoorUICanvas()->activeSelf());
    EXPECT_TRUE(CloseShown());
}

TEST_F(DoorWayTest, ABrokenDoorEndsTheDoorWayForGood) {
    engine::GameObject& player = SpawnSurvivor(true, kInDoorWayArea);
    Frames(kContactFrames);

    // Far more than the door's 400 blood, so one hit is sure to break it.
    room.DoorObj()->OnAttack(1e6f);
    EXPECT_FALSE(CloseShown());
    // Leaving and coming back would normally bring the button again; here it shows that the area
    // no longer reacts.
    Walk(player, kInCorridor);
    Walk(player, kInDoorWayArea);
    EXPECT_FALSE(way.MainCtrInCircle());
    EXPECT_FALSE(OpenShown());
    EXPECT_FALSE(CloseShown());
}

TEST_F(DoorWayTest, AnotherPropDyingLeavesTheDoorWayAtWork) {
    ListeningProp& prop = AddListener(room, {2, 3});
    int deaths = 0;
    const engine::Connection watch = room.OnDoorDeath.Subscribe([&deaths] { ++deaths; });

    // OnDoorDeath is raised for this prop too, as the count of one shows. A listener therefore has
    // to find out whether it was the door that died before it shuts the door way down.
    prop.OnAttack(0.0f);  // every prop but the door dies from one blow
    EXPECT_EQ(deaths, 1);
    EXPECT_TRUE(way.Trigger()->enabled());
    SpawnSurvivor(true, kInDoorWayArea);
    Frames(kContactFrames);
    EXPECT_TRUE(CloseShown());
}

TEST_F(DoorWayTest, ThePlayerTakingTheRoomSilencesItsDoorWay) {
    engine::GameObject& player = SpawnSurvivor(true, kInsideTheRoom);
    // Registering switches off the whole door way object at once, with no frames in between.
    room.RegisterCharactor(*player.GetComponent<TestSurvivor>());
    EXPECT_FALSE(way.gameObject().activeSelf());
}

// This spot is about 2.24 units from the centre of the button area, beyond its radius of 1.5, so
// the flags come from a separate area that covers the room. It serves survivors and ghosts alike,
// each with a flag of its own.
TEST_F(DoorWayTest, TheInnerAreaTellsWhoIsInside) {
    engine::GameObject& player = SpawnSurvivor(true, kInCorridor);
    engine::GameObject& ghost = SpawnGhost(kInCorridor);
    Frames(kContactFrames);

    Walk(player, kInsideTheRoom);
    Walk(ghost, kInsideTheRoom);
    EXPECT_TRUE(player.GetComponent<TestSurvivor>()->isInDoor);
    EXPECT_TRUE(ghost.GetComponent<TestGhost>()->isInRoom);
    EXPECT_TRUE(m_log.Contains(engine::LogSeverity::Warning, "鬼进入了房间"));

    Walk(player, kInCorridor);
    Walk(ghost, kInCorridor);
    EXPECT_FALSE(player.GetComponent<TestSurvivor>()->isInDoor);
    EXPECT_FALSE(ghost.GetComponent<TestGhost>()->isInRoom);
    EXPECT_TRUE(m_log.Contains(engine::LogSeverity::Warning, "鬼退出了房间"));
}

}  // namespace
}  // namespace world_test
