#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "SurvivorTest.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "game/match/GameMain.h"
#include "game/match/GameResponse.h"
#include "game/survivors/KeyboardMoveInput.h"
#include "game/survivors/MainCharactorController.h"
#include "game/world/RoomController.h"

namespace survivor_test {
namespace {

using engine::GamepadButton;
using engine::Key;
using hushvale::GameResponse;

constexpr long kFramesPerSecond = 60;
constexpr float kFoot = 0.15f;      // the survivor's half width, as the agents'
// One frame at that speed covers 2.5 / 60 = 0.042 units. A survivor that stops because its next
// step would touch a wall can stand that far short of it, so the boxes are this deep.
constexpr float kLastStep = 0.05f;  // units: a frame's step at 2.5 units a second, rounded up
constexpr float kExact = 1e-3f;

// In the fixture room (world_test::XDoorRoom): floor x 1..6, y 2..5 inside; the wall right
// at x = 6, the top wall at y = 5; a desk on the cell (1, 3) and the bed on (4, 4); the door
// way (2, 1) leads down to the corridor row y 0..1.
struct Move {
    std::string name;
    engine::Vector2 from;
    std::vector<Key> keys;
    double seconds;
    // Where lowest and highest are equal on an axis, the survivor must end on that value to within
    // kExact.
    engine::Vector2 lowest;  // the survivor ends inside this box
    engine::Vector2 highest;
};

class KeyHoldTest : public SurvivorTest {
protected:
    // All keys go down before the first frame runs, so a pair such as W and D counts as one
    // diagonal from the start and not as two moves in a row.
    void Hold(const std::vector<Key>& keys, long frames) {
        engine::Input& input = engine::Input::Of(m_engine);
        for (Key key : keys) input.InjectKeyDown(key);
        Frames(frames);
        for (Key key : keys) input.InjectKeyUp(key);
        Frames(3);  // the last step lands at the next physics step
    }
};

class PlayerMoveTest : public KeyHoldTest, public ::testing::WithParamInterface<Move> {};

TEST_P(PlayerMoveTest, NeverLeavesTheFloor) {
    const Move& move = GetParam();
    BuildRoom(world_test::XDoorRoom());
    hushvale::MainCharactorController& player = SpawnPlayer(move.from);
    // The cast drops any part of a frame, so the durations are chosen to give whole ones: 0.4 s is
    // 24 frames, 1.5 s is 90.
    Hold(move.keys, static_cast<long>(move.seconds * kFramesPerSecond));

    const engine::Vector3 at = player.transform().position();
    EXPECT_GE(at.x, move.lowest.x - kExact);
    EXPECT_LE(at.x, move.highest.x + kExact);
    EXPECT_GE(at.y, move.lowest.y - kExact);
    EXPECT_LE(at.y, move.highest.y + kExact);
}

INSTANTIATE_TEST_SUITE_P(
    Walls, PlayerMoveTest,
    ::testing::Values(
        Move{"FreeFloorAtFullPace", {3.5f, 3.5f}, {Key::Left}, 0.4, {2.5f, 3.5f}, {2.5f, 3.5f}},
        Move{"IntoTheRightWall",
             {5.5f, 3.5f},
             {Key::D},
             1.0,
             {6.0f - kFoot - kLastStep, 3.5f},
             {6.0f - kFoot, 3.5f}},
        Move{"IntoTheTopWall",
             {3.5f, 4.5f},
             {Key::Up},
             1.0,
             {3.5f, 5.0f - kFoot - kLastStep},
             {3.5f, 5.0f - kFoot}},
        Move{"IntoTheDesk",
             {2.5f, 3.5f},
             {Key::A},
             1.0,
             {2.0f + kFoot, 3.5f},
             {2.0f + kFoot + kLastStep, 3.5f}},
        Move{"IntoTheBed",
             {3.5f, 4.5f},
             {Key::Right},
             1.0,
             {4.0f - kFoot - kLastStep, 4.5f},
             {4.0f - kFoot, 4.5f}},
        // Pushed diagonally against the right wall, the survivor slides on along it at the
        // diagonal's upward pace (2.5 / sqrt 2 a second).
        Move{"AlongTheRightWall",
             {5.5f, 2.5f},
             {Key::Up, Key::Right},
             1.0,
             {6.0f - kFoot - kLastStep, 4.2f},
             {6.0f - kFoot, 4.3f}},
        Move{"IntoTheCorner",
             {5.5f, 4.5f},
             {Key::W, Key::D},
             1.0,
             {6.0f - kFoot - kLastStep, 5.0f - kFoot - kLastStep},
             {6.0f - kFoot, 5.0f - kFoot}},
        Move{
            "OutThroughTheDoorWay", {2.5f, 2.5f}, {Key::Down}, 1.5, {2.5f, kFoot}, {2.5f, kFoot + kLastStep}},
        Move{"IntoTheWallBesideTheDoorWay",
             {3.5f, 2.5f},
             {Key::S},
             1.0,
             {3.5f, 2.0f + kFoot},
             {3.5f, 2.0f + kFoot + kLastStep}},
        // A little off the door way, the survivor slips round the frame and goes through.
        Move{"RoundTheDoorFrameIntoTheDoorWay",
             {3.2f, 2.5f},
             {Key::S},
             1.5,
             {3.0f - kFoot - 0.1f, kFoot},
             {3.0f - kFoot, kFoot + kLastStep}},
        Move{"RoundTheOtherDoorFrame",
             {1.8f, 2.5f},
             {Key::S},
             1.5,
             {2.0f + kFoot, kFoot},
             {2.0f + kFoot + 0.1f, kFoot + kLastStep}},
        // Sliding along the wall past the door way, a leaning push is not pulled back into it.
        Move{"AlongTheWallPastTheDoorWay",
             {2.5f, 2.5f},
             {Key::S, Key::D},
             1.0,
             {3.5f, 2.0f + kFoot},
             {4.5f, 2.0f + kFoot + kLastStep}},
        // The open door stands in the wall at (3, 1), where the player takes it for the way:
        // pushed into from the corridor, anywhere level with it, it lets the survivor in.
        Move{"FromTheCorridorIntoTheOpenDoor", {3.5f, 0.5f}, {Key::Up}, 2.0, {2.0f + kFoot, 2.2f}, {3.0f - kFoot, 5.0f}},
        Move{"FromTheCorridorIntoTheOpenDoorsFarEdge",
             {3.95f, 0.5f},
             {Key::W},
             2.0,
             {2.0f + kFoot, 2.2f},
             {3.0f - kFoot, 5.0f}},
        // Half a cell past the door's far edge the survivor's picture still covers the door.
        Move{"FromTheCorridorJustPastTheOpenDoor",
             {4.45f, 0.5f},
             {Key::Up},
             2.0,
             {2.0f + kFoot, 2.2f},
             {3.0f - kFoot, 5.0f}},
        Move{"FromTheCorridorWellPastTheOpenDoor",
             {5.5f, 0.5f},
             {Key::Up},
             1.0,
             {5.5f, 1.0f - kFoot - kLastStep},
             {5.5f, 1.0f - kFoot}},
        // The plain wall on the door way's other side keeps its corner's width only.
        Move{"FromTheCorridorIntoThePlainWallBesideTheDoorWay",
             {1.5f, 0.5f},
             {Key::Up},
             1.0,
             {1.5f, 1.0f - kFoot - kLastStep},
             {1.5f, 1.0f - kFoot}},
        // Sliding along the corridor's wall away from the way, the open door does not pull.
        Move{"AlongTheCorridorWallPastTheOpenDoor",
             {3.5f, 0.5f},
             {Key::Up, Key::Right},
             1.0,
             {4.5f, 1.0f - kFoot - kLastStep},
             {5.5f, 1.0f - kFoot}}),
    [](const ::testing::TestParamInfo<Move>& info) { return info.param.name; });

// The computer student's door waits for the player to leave a room that is not the player's.
class ComputerDoorTest : public KeyHoldTest {};

TEST_F(ComputerDoorTest, AComputerStudentNeverShutsThePlayerInItsRoom) {
    hushvale::RoomController& room = BuildRoom(world_test::XDoorRoom());
    hushvale::MainCharactorController& player = SpawnPlayer({2.5f, 3.5f});
    hushvale::GameMain::Instance()->SetMineManCharactor(&player);
    ComputerRoom(room);
    Seconds(hushvale::RoomController::kAutoCloseSeconds + 1.0);
    EXPECT_TRUE(room.IsDoorOpen()) << "shut with the player inside";

    Hold({Key::Down}, 2 * kFramesPerSecond);  // out through the door way to the corridor
    ASSERT_LT(player.transform().position().y, 1.0f);
    Seconds(hushvale::RoomController::kAutoCloseSeconds + 1.0);
    EXPECT_FALSE(room.IsDoorOpen()) << "the student's door closes once the player is out";
}

TEST_F(ComputerDoorTest, WithThePlayerOutsideTheStudentsDoorClosesAtOnce) {
    hushvale::RoomController& room = BuildRoom(world_test::XDoorRoom());
    hushvale::MainCharactorController& player = SpawnPlayer({4.5f, 0.5f});
    hushvale::GameMain::Instance()->SetMineManCharactor(&player);
    ComputerRoom(room);
    Seconds(1.0);
    EXPECT_FALSE(room.IsDoorOpen());
}

class PlacingTest : public SurvivorTest {};

TEST_F(PlacingTest, AStepHeardBeforeThePlayerIsPlacedAnewLandsFromTheNewPlace) {
    BuildRoom(world_test::XDoorRoom());
    hushvale::MainCharactorController& player = SpawnPlayer({3.5f, 3.5f});
    Frames(1);
    GameResponse::OnUserMove.Raise(1.0f, 0.0f);  // the last frame's 1/60 s at 2.5 units a second
    // Moved while the step is still waiting. Were the step kept as a target point, the player
    // would be pulled back to about x 3.54; kept as a movement it leads from 1.5 to 1.542.
    MoveTo(player.gameObject(), {1.5f, 2.5f});
    Frames(1);
    EXPECT_NEAR(player.transform().position().x, 1.5f + 2.5f / kFramesPerSecond, kExact);
    EXPECT_NEAR(player.transform().position().y, 2.5f, kExact);
}

TEST_F(PlacingTest, AStepHeardBeforeThePlayerWasHiddenNeverLands) {
    BuildRoom(world_test::XDoorRoom());
    hushvale::MainCharactorController& player = SpawnPlayer({3.5f, 3.5f});
    Frames(1);
    GameResponse::OnUserMove.Raise(1.0f, 0.0f);
    // Hidden before the step could land. The frames run while hidden, the new place and the return
    // to view follow in that order, so a step that survived the hiding would show as x 1.542
    // instead of 1.5.
    player.gameObject().SetActive(false);
    Frames(2);
    MoveTo(player.gameObject(), {1.5f, 2.5f});
    player.gameObject().SetActive(true);
    Frames(2);
    EXPECT_NEAR(player.transform().position().x, 1.5f, kExact);
}

// What the joystick would have said, as the keys and the gamepad say it.
class MoveNotificationTest : public SurvivorTest {
protected:
    // The subscriptions are made before the player is spawned, so nothing it announces from the
    // start on is missed. It stands at (20, -20) with no room built, as only the notifications
    // matter here.
    MoveNotificationTest()
        : m_begin(GameResponse::OnUserBeginMove.Subscribe([this] { heard.push_back("begin"); })),
          m_move(GameResponse::OnUserMove.Subscribe([this](float h, float v) {
              moves.push_back({h, v});
          })),
          m_end(GameResponse::OnUserEndMove.Subscribe([this] { heard.push_back("end"); })) {
        m_player = &SpawnPlayer({20.0f, -20.0f});
    }

    engine::Input& input() { return engine::Input::Of(m_engine); }
    // The helpers all speak for pad 0, so a test connects it once and then sends its sticks and
    // buttons.
    void ConnectPad() { input().Inject(engine::GamepadConnectionEvent{0, true}); }
    void Stick(engine::Vector2 value) { input().Inject(engine::GamepadStickEvent{0, value}); }
    void Pad(GamepadButton button, bool down) { input().Inject(engine::GamepadButtonEvent{0, button, down}); }
    // The direction of the only move heard since the last call.
    engine::Vector2 LastMove() {
        EXPECT_FALSE(moves.empty());
        const engine::Vector2 last = moves.empty() ? engine::Vector2{} : moves.back();
        moves.clear();
        return last;
    }

    // Declared ahead of the connections, and therefore constructed first: the subscribed callbacks
    // write into these two vectors, which have to exist by then.
    std::vector<std::string> heard;
    std::vector<engine::Vector2> moves;
    hushvale::MainCharactorController* m_player = nullptr;

private:
    engine::Connection m_begin;
    engine::Connection m_move;
    engine::Connection m_end;
};

void ExpectDirection(engine::Vector2 actual, engine::Vector2 expected) {
    EXPECT_NEAR(actual.x, expected.x, kExact);
    EXPECT_NEAR(actual.y, expected.y, kExact);
}

TEST_F(MoveNotificationTest, AHeldKeyBeginsOnceMovesEveryFrameAndEndsOnce) {
    input().InjectKeyDown(Key::D);
    Frames(5);
    EXPECT_EQ(heard, std::vector<std::string>{"begin"});
    // One move per frame, the frame of the key press included.
    EXPECT_EQ(moves.size(), 5u);
    ExpectDirection(LastMove(), {1.0f, 0.0f});

    input().InjectKeyUp(Key::D);
    Frames(3);
    EXPECT_EQ(heard, (std::vector<std::string>{"begin", "end"}));
    EXPECT_TRUE(moves.empty());
}

TEST_F(MoveNotificationTest, DiagonalsAndDoubledKeysAreNoFaster) {
    // Every direction but the cancelled one has length 1: W with D gives 1 / 1.414 = 0.7071 on
    // each axis, and Left with A, which ask for the same thing, give -1 and not -2.
    const std::vector<std::pair<std::vector<Key>, engine::Vector2>> cases{
        {{Key::W, Key::D}, {0.7071f, 0.7071f}},
        {{Key::Left, Key::A}, {-1.0f, 0.0f}},
        {{Key::Down, Key::Left}, {-0.7071f, -0.7071f}},
        {{Key::Left, Key::Right}, {0.0f, 0.0f}},
    };
    for (const auto& [keys, direction] : cases) {
        for (Key key : keys) input().InjectKeyDown(key);
        Frames(1);
        // A zero sum must raise no OnUserMove at all, so this case looks for silence instead of a
        // move of length zero.
        if (direction == engine::Vector2{}) {
            EXPECT_TRUE(moves.empty()) << "opposite keys cancel out";
        } else {
            ExpectDirection(LastMove(), direction);
        }
        // Releasing the keys and letting a frame pass ends the move, and the list is emptied, so
        // that no case starts with the keys or moves of the one before.
        for (Key key : keys) input().InjectKeyUp(key);
        Frames(1);
        moves.clear();
    }
}

TEST_F(MoveNotificationTest, TheGamepadSteersLikeTheKeys) {
    ConnectPad();
    Pad(GamepadButton::DpadDown, true);
    Frames(1);
    ExpectDirection(LastMove(), {0.0f, -1.0f});
    Pad(GamepadButton::DpadDown, false);
    Frames(1);
    EXPECT_EQ(heard, (std::vector<std::string>{"begin", "end"}));

    // A stick of length 1 passes unchanged, since 0.36 + 0.64 = 1, while (1, 1) is 1.414 long and
    // is cut to 0.7071 on each axis.
    Stick({0.6f, 0.8f});
    Frames(1);
    ExpectDirection(LastMove(), {0.6f, 0.8f});
    Stick({1.0f, 1.0f});
    Frames(1);
    ExpectDirection(LastMove(), {0.7071f, 0.7071f});
    // Key and stick both point right here. Added up they would give 2, yet the move must stay at
    // 1.
    input().InjectKeyDown(Key::Right);
    Stick({1.0f, 0.0f});
    Frames(1);
    ExpectDirection(LastMove(), {1.0f, 0.0f});
    input().InjectKeyUp(Key::Right);
    Stick({0.05f, 0.0f});  // inside the dead zone: the stick is at rest
    Frames(1);
    // The second pair covers everything the stick did: its changes of direction and the key
    // joining in did not break the move into several.
    EXPECT_EQ(heard, (std::vector<std::string>{"begin", "end", "begin", "end"}));
}

TEST_F(MoveNotificationTest, AHiddenSurvivorsKeysEndTheMoveAndThenSayNothing) {
    input().InjectKeyDown(Key::W);
    Frames(2);
    m_player->gameObject().SetActive(false);
    Frames(2);
    EXPECT_EQ(heard, (std::vector<std::string>{"begin", "end"}));
    // W is still held down at this point. Emptying the list drops the moves made before the
    // hiding, so that whatever arrives in the next two frames would come from the hidden survivor.
    moves.clear();
    Frames(2);
    EXPECT_TRUE(moves.empty());
}

}  // namespace
}  // namespace survivor_test
