#pragma once

#include <string>
#include <vector>

#include "WorldTest.h"
#include "engine/core/Vector2.h"
#include "game/match/MatchInfo.h"

namespace hushvale {
class AIBuildController;
class AICharactor;
class BaseCharactor;
class MainCharactorController;
class RoomController;
}  // namespace hushvale

namespace survivor_test {

// A room of 20 build places (17 painted, the bed side, the bed and the door way).
world_test::RoomFixture TwentyPlaceRoom();

// The world run of the room tests with the shipped survivor templates and looks on top.
class SurvivorTest : public world_test::WorldTest {
protected:
    SurvivorTest();

    hushvale::AICharactor& SpawnComputer(engine::Vector2 at, int look = 1, int charactorId = 1);
    hushvale::MainCharactorController& SpawnPlayer(engine::Vector2 at, int look = 1);
    static hushvale::MatchInfo Place(int look, int charactorId, bool mine);
    // `frames` frames of `frameSeconds` of game time each.
    void RunFrames(long frames, double frameSeconds);

    // A computer survivor in the room's bed with its plan stopped, so that steps run by hand,
    // and a purse that affords anything.
    hushvale::AIBuildController& ComputerRoom(hushvale::RoomController& room, bool rich = true);
    // Every prop standing on one of the room's places, as "name level", in place order.
    static std::vector<std::string> PropsIn(const hushvale::RoomController& room);
    static int CountIn(const hushvale::RoomController& room, const std::string& propName);
};

}  // namespace survivor_test
