/*
 * Builds two sets from the whole map, floor cells and blocked cells, and flood fills over them.
 * The constructor walks the group tree through the two Collect overloads, which merge all layers
 * into the same sets, so layer order has no effect. IsWalkable combines the sets, FloodFrom uses
 * it to fill m_reachable, and IsReachable only looks up that result, so it answers false until a
 * flood has run.
 */
#include "tools/level_checker/WalkableArea.h"

#include <array>
#include <vector>

#include "tools/level_checker/TileWalkability.h"

namespace level_checker {
namespace {

constexpr std::array<std::pair<int, int>, 4> kSteps{{{1, 0}, {-1, 0}, {0, 1}, {0, -1}}};

}  // namespace

WalkableArea::WalkableArea(const engine::TiledMap& map, ProblemReport& report) {
    Collect(map.root, report);
}

// A cell without any tile is not walkable either, which keeps the flood from running off the map.
bool WalkableArea::IsWalkable(engine::TileCell cell) const {
    const CellKey key{cell.x, cell.y};
    return m_floors.contains(key) && !m_blocked.contains(key);
}

bool WalkableArea::IsReachable(engine::TileCell cell) const {
    return m_reachable.contains({cell.x, cell.y});
}

// A start that is not walkable marks nothing. Cells from an earlier flood are kept, so a second
// call adds to them.
void WalkableArea::FloodFrom(engine::TileCell start) {
    if (!IsWalkable(start)) {
        return;
    }
    std::vector<engine::TileCell> pending{start};
    m_reachable.insert({start.x, start.y});
    while (!pending.empty()) {
        const engine::TileCell cell = pending.back();
        pending.pop_back();
        for (const auto& [dx, dy] : kSteps) {
            const engine::TileCell next{cell.x + dx, cell.y + dy};
            // The insert succeeds only the first time, so a cell is queued once and the loop ends
            // even where paths form a ring.
            if (IsWalkable(next) && m_reachable.insert({next.x, next.y}).second) {
                pending.push_back(next);
            }
        }
    }
}

void WalkableArea::Collect(const engine::MapGroup& group, ProblemReport& report) {
    for (const engine::TileMap& tiles : group.tileMaps) {
        Collect(tiles, report);
    }
    for (const engine::MapGroup& child : group.groups) {
        Collect(child, report);
    }
}

void WalkableArea::Collect(const engine::TileMap& tiles, ProblemReport& report) {
    for (const engine::TileCell cell : tiles.OccupiedCells()) {
        const std::string_view name = tiles.GetTileName(cell);
        switch (TileWalkability::Classify(name)) {
            case WalkClass::Floor:
                m_floors.insert({cell.x, cell.y});
                break;
            case WalkClass::Blocking:
                m_blocked.insert({cell.x, cell.y});
                break;
            case WalkClass::Neutral:
                break;
            case WalkClass::Unknown:
                // A cell with an unknown tile enters neither set, so other layers alone decide
                // about it.
                if (m_unknownNames.emplace(name).second) {
                    report.Add("tile \"" + std::string(name) + "\" (first at " + report.DescribeCell(cell) +
                               " on layer \"" + tiles.Name() +
                               "\") is not in the walkability table; add it to "
                               "tools/level_checker/TileWalkability.cpp and docs/levels.md");
                }
                break;
        }
    }
}

}  // namespace level_checker
