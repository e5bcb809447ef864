#pragma once

namespace engine {

// Integer coordinates of a tile cell. Cell (x, y) covers [x, x + 1) x [y, y + 1); cells may be negative.
struct NavCell {
    int x = 0;
    int y = 0;

    friend bool operator==(NavCell a, NavCell b) = default;
};

}  // namespace engine
