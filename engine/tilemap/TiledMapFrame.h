#pragma once

#include "engine/core/Vector2.h"
#include "engine/tilemap/TileCell.h"

namespace engine {

// Converts Tiled's y-down columns, rows and pixels into y-up cells and world units (the
// rule is spelled out on TiledMap).
struct TiledMapFrame {
    int height = 0;      // cells
    int tileWidth = 1;   // pixels
    int tileHeight = 1;  // pixels

    constexpr TileCell CellAt(int column, int row) const { return {column, height - 1 - row}; }
    constexpr Vector2 WorldPoint(double pixelX, double pixelY) const {
        return {static_cast<float>(pixelX / tileWidth), static_cast<float>(height - pixelY / tileHeight)};
    }
    constexpr Vector2 WorldSize(double pixelWidth, double pixelHeight) const {
        return {static_cast<float>(pixelWidth / tileWidth), static_cast<float>(pixelHeight / tileHeight)};
    }
};

}  // namespace engine
