#include <gtest/gtest.h>

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "app/GameApp.h"
#include "app/demos/PlayDriver.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/nav/NavPath.h"
#include "engine/nav/NavigationService.h"
#include "game/data/ConfigController.h"
#include "game/data/LocalizationMgr.h"
#include "game/match/GameMain.h"
#include "game/sim/MatchRunner.h"
#include "game/survivors/BaseCharactor.h"
#include "game/survivors/WalkableStep.h"
#include "game/world/RoomController.h"

namespace {

using hushvale::GameMain;

constexpr uint64_t kSeed = 20;
constexpr int kLevelRooms = 9;
constexpr int kFinger = 1;
// Where the finger comes down (the open middle of the 540 x 960 canvas) and how far it drags.
constexpr engine::Vector2 kStickAt{270.0f, 480.0f};
constexpr float kDragPixels = 60.0f;
// A person steers for the next turn and swings round early, cutting the corner; the door way
// is aimed at from wherever the survivor is by then, not from a lined-up spot.
constexpr float kTurnEarly = 0.6f;  // units
constexpr float kStuck = 0.005f;    // units in a frame: the survivor stands still
constexpr double kLongestWalk = 20.0;
constexpr double kLongestPush = 3.0;  // seconds: the door way is a cell and a half away at most

// Each room alone in a match of the player and the ghost: no computer student shuts a door
// on the way, and the ghost comes out long after the walk.
class DoorwayWalk : public ::testing::TestWithParam<int> {
protected:
    DoorwayWalk() {
        hushvale::LocalizationMgr::Reset();
        m_link = hushvale::GameApp::LinkUi(m_runner.Engine(), nullptr);
        EXPECT_TRUE(m_runner.Boot());
        std::string error;
        EXPECT_TRUE(m_runner.Prepare(hushvale::SimMode::Classic, 0, error));
        GameMain& main = m_runner.Main();
        main.ResetAllMatchInfo();
        const int look = hushvale::ConfigController::Instance()->GetAllCharactors().front().ID;
        main.SetMatchInfo(hushvale::CharactorType::Man, true, "You", 0, look, 0);
        m_runner.AddGhost(0, 0, false);
        EXPECT_TRUE(m_runner.Start());
    }
    ~DoorwayWalk() override { hushvale::LocalizationMgr::Reset(); }

    hushvale::BaseCharactor& Me() { return *m_runner.Main().MineManCharactor(); }
    engine::Vector2 At() { return Me().transform().position().xy(); }

    struct Walk {
        bool inside = false;
        double seconds = 0.0;
        int stuckFrames = 0;
        engine::Vector2 stuckAt;
    };

    // One drag from the spawn: the finger stays down, aiming at each turn of the way to the
    // bed in turn, until the survivor is inside the room.
    Walk DragInto(const hushvale::RoomController& room) {
        Walk walk;
        engine::NavPath path;
        const engine::Vector2 bed = room.GetRoomInfo().bedFront.xy();
        if (!engine::NavigationService::Of(m_runner.Engine()).CalculatePath(At(), bed, path) || !path.IsValid())
            return walk;
        const auto corners = path.Corners();
        engine::Input& input = engine::Input::Of(m_runner.Engine());
        input.InjectPointerDown(kFinger, kStickAt);
        m_runner.Frame();
        const double start = m_runner.Engine().time().timeAsDouble();
        size_t corner = 0;
        bool moving = false;  // the first step lands at the first physics step after the drag
        while (!Me().IsInDoor() && m_runner.Engine().time().timeAsDouble() - start < kLongestWalk) {
            while (corner + 1 < corners.size() && (corners[corner] - At()).Length() < kTurnEarly) ++corner;
            const engine::Vector2 before = At();
            input.InjectPointerMove(kFinger, kStickAt + (corners[corner] - before).Normalized() * kDragPixels);
            m_runner.Frame();
            const bool still = (At() - before).Length() < kStuck;
            moving = moving || !still;
            if (moving && still && !Me().IsInDoor() && walk.stuckFrames++ == 0) walk.stuckAt = before;
        }
        walk.inside = Me().IsInDoor();
        walk.seconds = m_runner.Engine().time().timeAsDouble() - start;
        input.InjectPointerUp(kFinger, kStickAt);
        m_runner.Frame();
        return walk;
    }

    // The key held, the survivor standing still, until he is inside the room or the time is up.
    bool HoldInto(engine::Key key) {
        engine::Input& input = engine::Input::Of(m_runner.Engine());
        input.InjectKeyDown(key);
        const double start = m_runner.Engine().time().timeAsDouble();
        while (!Me().IsInDoor() && m_runner.Engine().time().timeAsDouble() - start < kLongestPush) m_runner.Frame();
        input.InjectKeyUp(key);
        m_runner.Frame();
        return Me().IsInDoor();
    }

    engine::CapturingLogSink m_log;
    hushvale::MatchRunner m_runner{kSeed, hushvale::PlayDriver::kFrameSeconds};
    hushvale::GameApp::UiLink m_link;
};

TEST_P(DoorwayWalk, OneDragFromTheSpawnTakesTheSurvivorThroughTheDoorWayWithoutAStop) {
    const std::vector<hushvale::RoomController*> rooms = m_runner.Main().GetAllRoomController();
    ASSERT_EQ(rooms.size(), static_cast<size_t>(kLevelRooms));
    const hushvale::RoomController& room = *rooms[static_cast<size_t>(GetParam())];
    const engine::Vector2 door = room.GetRoomInfo().doorFront.xy();

    const Walk walk = DragInto(room);

    EXPECT_TRUE(walk.inside) << "the survivor did not get into the room";
    EXPECT_EQ(walk.stuckFrames, 0) << "stood still for " << walk.stuckFrames << " frames from (" << walk.stuckAt.x
                                   << ", " << walk.stuckAt.y << ")";
    std::printf("room %d, door at (%.1f, %.1f): inside after %.2f s\n", GetParam(), door.x, door.y, walk.seconds);
}

engine::Key KeyAlong(engine::Vector2 direction) {
    if (direction.x > 0.0f) return engine::Key::Right;
    if (direction.x < 0.0f) return engine::Key::Left;
    return direction.y > 0.0f ? engine::Key::Up : engine::Key::Down;
}

// The open door stands in the wall beside its way; a new player aims at the door he sees.
TEST_P(DoorwayWalk, AKeyHeldIntoTheOpenDoorFromTheCorridorTakesTheSurvivorIn) {
    const std::vector<hushvale::RoomController*> rooms = m_runner.Main().GetAllRoomController();
    ASSERT_EQ(rooms.size(), static_cast<size_t>(kLevelRooms));
    const std::optional<hushvale::WalkableStep::OpenDoor> door = rooms[static_cast<size_t>(GetParam())]->OpenDoorInWall();
    ASSERT_TRUE(door.has_value()) << "the room's door is not open";
    const engine::Vector2 levelWithTheDoor = door->cell + engine::Vector2{0.5f, 0.5f} - door->inward;
    Me().transform().SetPosition({levelWithTheDoor.x, levelWithTheDoor.y, 0.0f});

    EXPECT_TRUE(HoldInto(KeyAlong(door->inward))) << "stopped at (" << At().x << ", " << At().y << ")";
}

INSTANTIATE_TEST_SUITE_P(Level1, DoorwayWalk, ::testing::Range(0, kLevelRooms),
                         [](const ::testing::TestParamInfo<int>& info) { return "Room" + std::to_string(info.param); });

}  // namespace
