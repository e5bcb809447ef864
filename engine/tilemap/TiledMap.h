#pragma once

#include "engine/tilemap/MapGroup.h"
#include "engine/tilemap/Properties.h"

namespace engine {

// A loaded Tiled map. One tile (tileWidth x tileHeight pixels) is one world unit.
//
// Tiled counts rows from the top; the world counts y upwards. Cell (x, y) is Tiled's
// column x, row (height - 1 - y), so Tiled's bottom row is y = 0 and its top row is
// y = height - 1. A Tiled pixel position (px, py) is the world point
// (px / tileWidth, height - py / tileHeight). Infinite maps use the same rule with their
// nominal height, so chunks above Tiled's row 0 get cells above height - 1.
struct TiledMap {
    int width = 0;       // cells
    int height = 0;      // cells
    int tileWidth = 0;   // pixels
    int tileHeight = 0;  // pixels
    bool infinite = false;
    Properties properties;
    // The top-level layers; each Tiled group layer is one entry of root.groups.
    MapGroup root;
};

}  // namespace engine
