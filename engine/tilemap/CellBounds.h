#pragma once

#include "engine/tilemap/TileCell.h"

namespace engine {

// A rectangle of cells: `min` is the lowest-x, lowest-y cell; width and height count cells.
struct CellBounds {
    TileCell min;
    int width = 0;
    int height = 0;

    constexpr bool IsEmpty() const { return width <= 0 || height <= 0; }
    // One past the highest cell on each axis.
    constexpr TileCell End() const { return {min.x + width, min.y + height}; }
    constexpr bool Contains(TileCell cell) const {
        return cell.x >= min.x && cell.y >= min.y && cell.x < End().x && cell.y < End().y;
    }
    constexpr bool operator==(const CellBounds&) const = default;
};

}  // namespace engine
