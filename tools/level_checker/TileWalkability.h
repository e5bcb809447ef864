#pragma once

#include <string_view>

namespace level_checker {

enum class WalkClass {
    Floor,     // can be walked on
    Blocking,  // walls and furniture: nothing walks through, whatever lies below
    Neutral,   // markers and path points: leave the cell as the layers below make it
    Unknown,   // not in the table; the level cannot be checked until it is added
};

// What each tile name means for walking. The table is documented in docs/levels.md; keep
// both in step when a tile is added.
class TileWalkability final {
public:
    static WalkClass Classify(std::string_view tileName);
};

}  // namespace level_checker
