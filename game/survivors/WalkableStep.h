#pragma once

#include <functional>
#include <vector>

#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

namespace engine {
class NavigationService;
}

namespace hushvale {

// Keeps a walker on the level's walkable cells. A step that would put any corner of its
// square footprint on a wall is cut to the part along x or along y that still fits, so the
// walker slides along the wall instead of stopping dead; a walker pushing into a wall beside
// an opening (a door frame, a corner) is nudged sideways into the opening, as if its body
// were round, so it never has to be lined up exactly with a door way.
class WalkableStep final {
public:
    // How far to either side a blocked walker looks for an opening to slip into.
    static constexpr float kCornerSlack = 0.45f;  // units
    // An open sliding door stands in the wall beside its way, where the eye takes it for the
    // way: a walker pushing into it from outside its room slips to the way from anywhere level
    // with the door, a cell and its own foot aside.
    static constexpr float kDoorSlack = 1.0f;  // units, besides the foot
    // A walker's picture stands above its feet, so a push this far past the open door still
    // looks to the player like a push into it.
    static constexpr float kDoorReach = 0.5f;  // units

    struct OpenDoor {
        engine::Vector2 cell;    // where the open door stands, by the cell's lowest corner
        engine::Vector2 inward;  // one unit along x or y, from outside the room towards it
    };

    // Asked for the open doors only once a step meets a wall, so free walking never looks.
    using OpenDoorSource = std::function<std::vector<OpenDoor>()>;

    WalkableStep() = delete;

    // Where a walker at `from` ends up when it tries to go to `to`. Without a grid, or from a
    // place that does not fit (a walker put on a wall), every step is taken as it is.
    static engine::Vector3 Clamp(const engine::NavigationService& nav, engine::Vector3 from,
                                 engine::Vector3 to, float footRadius,
                                 const OpenDoorSource& openDoors = {});
    static bool Fits(const engine::NavigationService& nav, engine::Vector3 at, float footRadius);
};

}  // namespace hushvale
