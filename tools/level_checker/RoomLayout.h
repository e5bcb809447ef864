#pragma once

#include <string>
#include <vector>

#include "engine/tilemap/MapGroup.h"

namespace level_checker {

// What one room group of the level holds, as the game will read it: the marker cells of
// its main tile map (the group's first tile layer), each list in scan order, and its
// inner-area rectangles.
struct RoomLayout {
    std::string name;
    bool hasMainMap = false;
    std::string mainMapName;
    std::vector<engine::TileCell> doors;
    std::vector<engine::TileCell> doorWaysAlongX;
    std::vector<engine::TileCell> doorWaysAlongY;
    std::vector<engine::TileCell> doorFronts;
    std::vector<engine::TileCell> beds;
    std::vector<engine::TileCell> bedSides;
    std::vector<engine::TileCell> buildPlaces;
    std::vector<engine::MapObject> innerAreas;

    static RoomLayout Read(const engine::MapGroup& room);
};

}  // namespace level_checker
