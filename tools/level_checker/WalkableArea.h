#pragma once

#include <set>
#include <string>
#include <utility>

#include "engine/tilemap/TiledMap.h"
#include "tools/level_checker/ProblemReport.h"

namespace level_checker {

// The cells a character can stand on: some layer holds a floor tile there and no layer
// holds a blocking one. Every tile map of the level counts, rooms included.
class WalkableArea final {
public:
    // Unknown tile names go to `report`, once per name.
    WalkableArea(const engine::TiledMap& map, ProblemReport& report);

    bool IsWalkable(engine::TileCell cell) const;
    bool IsReachable(engine::TileCell cell) const;
    // Marks what can be reached from `start` in steps to the four neighbours. Navigation
    // also moves diagonally but never cuts a corner, so it connects exactly these cells.
    void FloodFrom(engine::TileCell start);

private:
    using CellKey = std::pair<int, int>;

    void Collect(const engine::MapGroup& group, ProblemReport& report);
    void Collect(const engine::TileMap& tiles, ProblemReport& report);

    std::set<CellKey> m_floors;
    std::set<CellKey> m_blocked;
    std::set<CellKey> m_reachable;
    std::set<std::string, std::less<>> m_unknownNames;
};

}  // namespace level_checker
