#pragma once

#include <string>
#include <vector>

#include "engine/tilemap/TiledMap.h"

namespace level_checker {

// Checks that a level can be played: every top-level group layer is a room meeting the
// room rules (RoomChecker), and the born, spawn and grave points are in place
// (LevelPointsChecker).
class LevelChecker final {
public:
    // Every problem found, each naming the room or layer and the cell; empty when the
    // level is good.
    static std::vector<std::string> Check(const engine::TiledMap& map);
};

}  // namespace level_checker
