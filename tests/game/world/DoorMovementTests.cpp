/*
 * Checks how a room's door slides, closes by itself and blocks its way. The fixture builds one
 * room whose door starts open in its wall pocket; the tests call OpenDoor with the wanted state
 * and a force flag, let time pass and compare the door's local position with kOpen and kClosed.
 * The waits are picked to fall just before or just after two deadlines: a slide takes one second,
 * and an owned room closes its door 1.2 s after it was opened.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "WorldTest.h"
#include "engine/core/GameObject.h"
#include "engine/nav/NavigationService.h"
#include "game/world/RoomController.h"
#include "game/world/RoomPropsObj.h"

namespace world_test {
namespace {

using engine::Vector3;

constexpr Vector3 kOpen{3.5f, 1.5f, 0.0f};    // the door in its wall pocket
constexpr Vector3 kClosed{2.5f, 1.5f, 0.0f};  // the door in its door way
constexpr engine::Vector2 kDoorWayCentre{2.5f, 1.5f};
constexpr engine::Vector2 kFarAway{-20.0f, -20.0f};
constexpr double kMoveSeconds = 1.05;  // a slide and a frame

class DoorMovementTest : public WorldTest {
protected:
    DoorMovementTest() : room(BuildRoom(XDoorRoom())) {}

    // Local to the door's parent, so kOpen and kClosed are places within the room and not in the
    // world.
    Vector3 DoorAt() const { return room.DoorObj()->transform().localPosition(); }
    void ExpectDoorAt(Vector3 expected) const {
        EXPECT_FLOAT_EQ(DoorAt().x, expected.x);
        EXPECT_FLOAT_EQ(DoorAt().y, expected.y);
    }
    // A computer survivor takes the room; going to sleep closes the door.
    void Occupy() {
        // The survivor stands far outside the room, where it cannot get in the way of the door.
        auto* survivor = SpawnSurvivor(false, kFarAway).GetComponent<TestSurvivor>();
        room.RegisterCharactor(*survivor);
        // Waits out the closing slide, so a test goes on with a door at rest that takes unforced
        // calls again.
        Seconds(kMoveSeconds);
    }

    RoomController& room;
};

TEST_F(DoorMovementTest, ClosingSlidesTheDoorIntoItsWayOverOneSecond) {
    room.OpenDoor(false, false);
    // The state changes with the call, while the door itself has yet to move; IsDoorMoving is what
    // tells the two apart.
    EXPECT_FALSE(room.IsDoorOpen());
    EXPECT_TRUE(room.IsDoorMoving());
    Seconds(0.5);
    EXPECT_GT(DoorAt().x, kClosed.x);
    EXPECT_LT(DoorAt().x, kOpen.x);
    Seconds(0.55);
    ExpectDoorAt(kClosed);
    EXPECT_FALSE(room.IsDoorMoving());
}

TEST_F(DoorMovementTest, AnYDoorClosesUpwards) {
    RoomController& other = BuildRoom(YDoorRoom());
    other.OpenDoor(false, false);
    Seconds(kMoveSeconds);
    EXPECT_FLOAT_EQ(other.DoorObj()->transform().localPosition().y, 2.5f);
    EXPECT_FLOAT_EQ(other.DoorObj()->transform().localPosition().x, 1.5f);
}

TEST_F(DoorMovementTest, ASecondCallWithoutForceIsIgnoredWhileTheDoorMoves) {
    room.OpenDoor(false, false);
    Seconds(0.3);
    room.OpenDoor(true, false);
    EXPECT_FALSE(room.IsDoorOpen());
    // The refused call is not kept for later either: 1.35 s after the closing began the door still
    // rests in its way.
    Seconds(kMoveSeconds);
    ExpectDoorAt(kClosed);
}

TEST_F(DoorMovementTest, AnOwnedRoomsOpenedDoorClosesItself) {
    Occupy();
    ASSERT_FALSE(room.IsDoorOpen());
    room.OpenDoor(true, false);
    // 1.1 s is past the slide but short of the automatic close at 1.2 s; the next 0.2 s step over
    // it.
    Seconds(1.1);
    EXPECT_TRUE(room.IsDoorOpen());
    ExpectDoorAt(kOpen);
    Seconds(0.2);
    EXPECT_FALSE(room.IsDoorOpen()) << "closed by force 1.2 s after opening";
    Seconds(kMoveSeconds);
    ExpectDoorAt(kClosed);
}

TEST_F(DoorMovementTest, WithoutAnOwnerAnOpenedDoorStaysOpen) {
    room.OpenDoor(false, false);
    Seconds(kMoveSeconds);
    room.OpenDoor(true, false);
    // Well beyond the 1.2 s after which an owned room would have closed its door.
    Seconds(3.0);
    EXPECT_TRUE(room.IsDoorOpen());
    ExpectDoorAt(kOpen);
}

TEST_F(DoorMovementTest, OpeningAnOpenDoorDoesNotRestartTheAutomaticClose) {
    Occupy();
    room.OpenDoor(true, false);
    Seconds(kMoveSeconds);
    room.OpenDoor(true, false);  // already open
    // Now 1.3 s after the first opening. Had the second call started the wait again, the close
    // would be due at 2.25 s and the door would still be open.
    Seconds(0.25);
    EXPECT_FALSE(room.IsDoorOpen()) << "still closes 1.2 s after the first opening";
}

TEST_F(DoorMovementTest, EveryOpeningReplacesThePendingAutomaticClose) {
    Occupy();
    room.OpenDoor(true, false);
    Seconds(0.5);
    // Force is needed here, as the door is still sliding open at 0.5 s and would ignore a plain
    // call.
    room.OpenDoor(false, true);
    Seconds(0.2);
    room.OpenDoor(true, true);  // 0.7 s: its own close is due at 1.9 s
    // Brings the time to 1.5 s, between the dropped close at 1.2 s and the valid one at 1.9 s; the
    // last wait ends at 2.0 s.
    Seconds(0.8);
    EXPECT_TRUE(room.IsDoorOpen()) << "the first close (due at 1.2 s) was dropped";
    Seconds(0.5);
    EXPECT_FALSE(room.IsDoorOpen());
}

struct Interruption {
    const char* name;
    std::vector<double> gaps;  // seconds between forced reversals, the first after a close
    // Each gap flips the door once, starting from closing, so an odd number of gaps ends open and
    // an even number closed.
    bool endsOpen;
};

// googletest finds this overload by the parameter's type and prints the case by its name.
void PrintTo(const Interruption& c, std::ostream* out) {
    *out << c.name;
}

class InterruptedDoorTest : public DoorMovementTest, public ::testing::WithParamInterface<Interruption> {};

// Each move goes to the absolute open or closed place, so no interruption leaves the
// door displaced, and the next full move lands exactly too.
TEST_P(InterruptedDoorTest, EndsExactlyAtTheOpenOrClosedPlace) {
    // Mirrors the state last asked for. For gaps of 0.3 and 0.3 the door is told to close at 0 s,
    // open at 0.3 s and close at 0.6 s, and so must end closed.
    bool open = false;
    room.OpenDoor(open, false);
    for (const double gap : GetParam().gaps) {
        Seconds(gap);
        open = !open;
        room.OpenDoor(open, true);
    }
    Seconds(kMoveSeconds);
    // Guards the table itself: a row whose endsOpen does not fit its number of gaps stops here.
    ASSERT_EQ(open, GetParam().endsOpen);
    ExpectDoorAt(open ? kOpen : kClosed);
    EXPECT_FALSE(room.IsDoorMoving());

    // Without force this works only because the door has come to rest; it would be ignored if a
    // move were still going on.
    room.OpenDoor(!open, false);
    Seconds(kMoveSeconds);
    ExpectDoorAt(open ? kClosed : kOpen);
}

INSTANTIATE_TEST_SUITE_P(Reversals, InterruptedDoorTest,
                         ::testing::Values(Interruption{"OpenedHalfwayThroughClosing", {0.5}, true},
                                           Interruption{"BackAndForth", {0.3, 0.3}, false},
                                           Interruption{"ThreeReversals", {0.2, 0.2, 0.2}, true},
                                           Interruption{"ReversedAlmostAtTheEnd", {0.95}, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DoorMovementTest, TappingTheDoorWhileItSlidesLeavesTheSlideAlone) {
    room.OpenDoor(false, false);
    Seconds(0.3);
    // The pulse works on the scale and the slide on the position of the same transform, so neither
    // may stop or overwrite the other.
    room.DoorObj()->OnClickAnime();
    Seconds(kMoveSeconds);
    ExpectDoorAt(kClosed);
    EXPECT_FALSE(room.IsDoorMoving());
    EXPECT_FLOAT_EQ(room.DoorObj()->transform().localScale().x, 1.0f) << "the pulse ended too";
}

TEST_F(DoorMovementTest, AClosedDoorBlocksItsWayOnTheGrid) {
    const auto& navigation = engine::NavigationService::Of(m_engine);
    EXPECT_TRUE(navigation.IsWalkable(kDoorWayCentre));
    room.OpenDoor(false, false);
    // No time has passed since the call: the way is barred as soon as the closing begins, not when
    // the door arrives. Below, it is free again as soon as the opening begins.
    EXPECT_FALSE(navigation.IsWalkable(kDoorWayCentre));
    Seconds(kMoveSeconds);
    room.OpenDoor(true, false);
    EXPECT_TRUE(navigation.IsWalkable(kDoorWayCentre));
}

TEST_F(DoorMovementTest, ABrokenDoorNeitherMovesNorBlocks) {
    room.OpenDoor(false, false);
    Seconds(kMoveSeconds);
    room.DoorObj()->OnAttack(1e6f);
    // Gives the removal of the broken door a frame to take effect before the room is asked for it.
    Frames(1);
    EXPECT_EQ(room.DoorObj(), nullptr);
    EXPECT_TRUE(engine::NavigationService::Of(m_engine).IsWalkable(kDoorWayCentre))
        << "the way is open for good";
    room.OpenDoor(true, false);
    // With no door left the call changes nothing, so the state stays at the earlier close although
    // the way is free. Whether one can pass has to be asked of the grid, not of IsDoorOpen.
    EXPECT_FALSE(room.IsDoorOpen());
    EXPECT_FALSE(room.IsDoorMoving());
}

}  // namespace
}  // namespace world_test
