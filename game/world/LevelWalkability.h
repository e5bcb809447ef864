#pragma once

#include <string_view>
#include <vector>

#include "engine/nav/NavCell.h"

namespace engine {
struct MapGroup;
}

namespace hushvale {

// Which cells of a level can be walked, by the tiles on them (docs/levels.md; the level
// checker keeps the same table): a cell is walkable when some layer has a floor tile there
// and no layer a blocking one. Markers and path numbers change nothing.
class LevelWalkability final {
public:
    enum class TileClass { Floor, Blocking, Neutral, Unknown };

    LevelWalkability() = delete;

    static TileClass Classify(std::string_view tileName);
    // Over every tile layer of the group and of the groups inside it, in row order. An
    // unknown tile is warned about once and changes nothing.
    static std::vector<engine::NavCell> WalkableCells(const engine::MapGroup& level);
};

}  // namespace hushvale
