#pragma once

#include "engine/core/Vector2.h"
#include "engine/nav/NavGrid.h"

namespace engine {

// A level of floors stacked along y: each floor is a corridor with a row of rooms off it, every
// room with one door, and a shaft at one end of the corridor leading to the next floor.
struct CorridorMazeDef {
    int width = 120;        // cells
    int floors = 10;        // each floor is corridorWidth + roomDepth + 2 walls high
    int corridorWidth = 2;  // cells
    int roomWidth = 7;      // cells inside the walls
    int roomDepth = 4;      // cells inside the walls
    // Shafts alternate between the right and the left end, so crossing the level means walking
    // every corridor; otherwise every floor has both.
    bool alternateShafts = true;
};

struct CorridorMaze {
    NavGrid grid;
    Vector2 entrance;  // the near end of the first corridor
    Vector2 farRoom;   // inside the last room of the last floor, reached by the longest walk
};

CorridorMaze BuildCorridorMaze(const CorridorMazeDef& def = {});

}  // namespace engine
