#pragma once

namespace engine {

// Integer address of one tile map cell. World y grows upwards; a cell covers the world
// square [x, x + 1) x [y, y + 1), so its centre is (x + 0.5, y + 0.5).
struct TileCell {
    int x = 0;
    int y = 0;

    constexpr bool operator==(const TileCell&) const = default;
};

}  // namespace engine
