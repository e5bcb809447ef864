#pragma once

#include <optional>
#include <string_view>

#include "engine/tilemap/TiledMap.h"
#include "tools/level_checker/ProblemReport.h"
#include "tools/level_checker/WalkableArea.h"

namespace level_checker {

// The points outside the rooms: the survivors' born point with room for the queue of
// computer survivors below it, the ghost spawn points, and the four grave points.
class LevelPointsChecker final {
public:
    // Six computer survivors queue in two columns below the born point.
    static constexpr int kQueuedSurvivors = 6;

    LevelPointsChecker(const engine::TiledMap& map, ProblemReport& report);

    // The born point's cell when the level has exactly one born point.
    std::optional<engine::TileCell> FindBornCell() const;
    // Run after flooding `area` from the born cell.
    void CheckBornQueue(engine::TileCell bornCell, const WalkableArea& area) const;
    void CheckSpawns(const WalkableArea& area, bool bornKnown) const;
    void CheckGraves(const WalkableArea& area, bool bornKnown) const;

private:
    // The layer's objects when it exists and holds only points; reports otherwise.
    const engine::ObjectLayer* PointLayer(std::string_view layerName, std::string_view meaning) const;
    void CheckReachable(std::string_view layerName, const engine::MapObject& point, const WalkableArea& area,
                        bool bornKnown) const;

    const engine::TiledMap& m_map;
    ProblemReport& m_report;
};

}  // namespace level_checker
