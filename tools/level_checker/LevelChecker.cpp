/*
 * Runs the whole check of one level and gathers the problems in a single report shared by the
 * checkers. The born point comes first, because the walkable area is flooded from its cell and the
 * later checks ask that area what can be reached. Without a born cell the flood is skipped, and
 * the flag passed on mutes the reachability complaints.
 */
#include "tools/level_checker/LevelChecker.h"

#include "tools/level_checker/LevelPointsChecker.h"
#include "tools/level_checker/ProblemReport.h"
#include "tools/level_checker/RoomChecker.h"
#include "tools/level_checker/RoomLayout.h"
#include "tools/level_checker/WalkableArea.h"

namespace level_checker {

std::vector<std::string> LevelChecker::Check(const engine::TiledMap& map) {
    ProblemReport report(map.height);
    WalkableArea area(map, report);
    const LevelPointsChecker points(map, report);
    const std::optional<engine::TileCell> born = points.FindBornCell();
    if (born) {
        area.FloodFrom(*born);
        points.CheckBornQueue(*born, area);
    }
    points.CheckSpawns(area, born.has_value());
    points.CheckGraves(area, born.has_value());

    if (map.root.groups.empty()) {
        report.Add("level has no rooms; each top-level group layer is one room");
    }
    const RoomChecker rooms(area, born.has_value(), report);
    for (const engine::MapGroup& group : map.root.groups) {
        rooms.Check(RoomLayout::Read(group));
    }
    return report.Problems();
}

}  // namespace level_checker
