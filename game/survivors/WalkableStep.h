#pragma once

#include "engine/core/Vector3.h"

namespace engine {
class NavigationService;
}

namespace hushvale {

// Keeps a walker on the level's walkable cells: a step that would put any corner of its
// square footprint on a wall is cut to the part along x or along y that still fits, so the
// walker slides along the wall instead of stopping dead.
class WalkableStep final {
public:
    WalkableStep() = delete;

    // Where a walker at `from` ends up when it tries to go to `to`. Without a grid, or from a
    // place that does not fit (a walker put on a wall), every step is taken as it is.
    static engine::Vector3 Clamp(const engine::NavigationService& nav, engine::Vector3 from,
                                 engine::Vector3 to, float footRadius);
    static bool Fits(const engine::NavigationService& nav, engine::Vector3 at, float footRadius);
};

}  // namespace hushvale
