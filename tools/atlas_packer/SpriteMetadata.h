#pragma once

#include <optional>

namespace atlas {

// Nine-slice borders in pixels, in the order the SVG attribute and the index use:
// left, bottom, right, top.
struct SliceBorders {
    int left = 0;
    int bottom = 0;
    int right = 0;
    int top = 0;
};

// The point a sprite is placed and rotated by, as fractions of its size measured
// from the bottom-left corner (y grows upwards, as in the world).
struct Pivot {
    double x = 0.5;
    double y = 0.5;
};

// What the SVG root element says about a sprite besides its picture.
struct SpriteMetadata {
    Pivot pivot;
    std::optional<SliceBorders> slice;
};

}  // namespace atlas
