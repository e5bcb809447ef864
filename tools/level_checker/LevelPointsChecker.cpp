/*
 * Checks the points that lie outside the rooms and adds what it finds to the shared report.
 * FindBornCell runs first; its cell is the start of the flood that the caller does on the walkable
 * area, and the other checks then query that area. Each check fetches its layer through
 * PointLayer, which reports a missing or mixed layer itself, so a null layer simply ends that
 * check. Spawn and grave points share one test for walkable and reachable cells.
 */
#include "tools/level_checker/LevelPointsChecker.h"

#include <cmath>
#include <string>

#include "tools/level_checker/LevelNames.h"

namespace level_checker {
namespace {

// Rounds down rather than towards zero, so a point just left of or below the origin gets cell -1:
// -0.3 floors to -1, while a plain cast would give 0.
engine::TileCell CellOf(engine::Vector2 point) {
    return {static_cast<int>(std::floor(point.x)), static_cast<int>(std::floor(point.y))};
}

}  // namespace

LevelPointsChecker::LevelPointsChecker(const engine::TiledMap& map, ProblemReport& report)
    : m_map(map), m_report(report) {}

std::optional<engine::TileCell> LevelPointsChecker::FindBornCell() const {
    const engine::ObjectLayer* layer = PointLayer(LevelNames::kBornLayer, "the survivors' born point");
    if (layer == nullptr) {
        return std::nullopt;
    }
    // Both none and several are refused, since the flood needs one definite start.
    if (layer->objects.size() != 1) {
        m_report.Add("layer " + ProblemReport::Quoted(LevelNames::kBornLayer) +
                     " must hold exactly one point, found " + std::to_string(layer->objects.size()));
        return std::nullopt;
    }
    return CellOf(layer->objects.front().position);
}

void LevelPointsChecker::CheckBornQueue(engine::TileCell bornCell, const WalkableArea& area) const {
    if (!area.IsWalkable(bornCell)) {
        m_report.Add(std::string(LevelNames::kBornLayer) + " lies on " + m_report.DescribeCell(bornCell) +
                     ", which is not walkable");
        // With the born cell itself blocked, the queue messages would only repeat the same cause.
        return;
    }
    // Survivor i stands at (x + 1, y - (i + 1) / 2) when i is even and (x, y - (i + 1) / 2) when odd.
    for (int survivor = 0; survivor < kQueuedSurvivors; ++survivor) {
        // Integer division puts the survivors in pairs after the first. From born cell (10, 20),
        // survivors 0 to 5 get rows 0, 1, 1, 2, 2, 3 and so the cells (11, 20), (10, 19), (11,
        // 19), (10, 18), (11, 18), (10, 17).
        const int row = (survivor + 1) / 2;
        const engine::TileCell cell{bornCell.x + (survivor % 2 == 0 ? 1 : 0), bornCell.y - row};
        // No born flag is needed here: this runs only with a born cell, after the flood from it.
        // The message counts survivors from 1, the loop from 0.
        if (!area.IsReachable(cell)) {
            m_report.Add(std::string(LevelNames::kBornLayer) + ": computer survivor " +
                         std::to_string(survivor + 1) + " queues on " + m_report.DescribeCell(cell) +
                         ", which is not walkable or not connected to the born point");
        }
    }
}

void LevelPointsChecker::CheckSpawns(const WalkableArea& area, bool bornKnown) const {
    const engine::ObjectLayer* layer = PointLayer(LevelNames::kSpawnLayer, "the ghost spawn points");
    if (layer == nullptr) {
        return;
    }
    // Needs no return, since the loop below has nothing to visit in an empty layer.
    if (layer->objects.empty()) {
        m_report.Add("layer " + ProblemReport::Quoted(LevelNames::kSpawnLayer) +
                     " holds no ghost spawn point");
    }
    for (const engine::MapObject& point : layer->objects) {
        CheckReachable(LevelNames::kSpawnLayer, point, area, bornKnown);
    }
}

// Checks from the general to the particular: the count, then each name with its cell, then the
// positions relative to each other. A wrong count or name ends the check, because the later steps
// rely on the index to tell which grave is which.
void LevelPointsChecker::CheckGraves(const WalkableArea& area, bool bornKnown) const {
    const engine::ObjectLayer* layer = PointLayer(LevelNames::kGraveLayer, "the grave points");
    if (layer == nullptr) {
        return;
    }
    const auto& graves = layer->objects;
    const auto& names = LevelNames::kGraveNames;
    if (graves.size() != names.size()) {
        m_report.Add("layer " + ProblemReport::Quoted(LevelNames::kGraveLayer) + " must hold " +
                     std::to_string(names.size()) +
                     " points, North, South, West and East in that order; found " +
                     std::to_string(graves.size()));
        return;
    }
    for (std::size_t index = 0; index < names.size(); ++index) {
        if (graves[index].name != names[index]) {
            m_report.Add("layer " + ProblemReport::Quoted(LevelNames::kGraveLayer) + ": point " +
                         std::to_string(index + 1) + " is " + ProblemReport::Quoted(graves[index].name) +
                         ", expected " + ProblemReport::Quoted(names[index]) +
                         "; the game names grave points by their place in the list");
            // One point out of place usually puts others out of place too, so only the first
            // mismatch is reported. Points before it have already had their cells checked.
            return;
        }
        CheckReachable(LevelNames::kGraveLayer, graves[index], area, bornKnown);
    }
    const engine::MapObject& north = graves[0];
    const engine::MapObject& south = graves[1];
    const engine::MapObject& west = graves[2];
    const engine::MapObject& east = graves[3];
    // World y grows upwards, so North needs the greater y. Equal heights fail too, as equal x does
    // for West and East below.
    if (north.position.y <= south.position.y) {
        m_report.Add("layer " + ProblemReport::Quoted(LevelNames::kGraveLayer) +
                     ": North lies no higher than South");
    }
    if (west.position.x >= east.position.x) {
        m_report.Add("layer " + ProblemReport::Quoted(LevelNames::kGraveLayer) +
                     ": West lies no further left than East");
    }
}

// Returns null only after adding a problem, so callers can leave without a message of their own.
// An empty layer is returned as it is, and each caller decides what an empty one means.
const engine::ObjectLayer* LevelPointsChecker::PointLayer(std::string_view layerName,
                                                          std::string_view meaning) const {
    const engine::ObjectLayer* layer = m_map.root.FindObjectLayer(layerName);
    if (layer == nullptr) {
        m_report.Add("level has no top-level object layer " + ProblemReport::Quoted(layerName) + " (" +
                     std::string(meaning) + ")");
        return nullptr;
    }
    for (const engine::MapObject& object : layer->objects) {
        if (object.shape != engine::MapObjectShape::Point) {
            m_report.Add("layer " + ProblemReport::Quoted(layerName) + ": object " +
                         ProblemReport::Quoted(object.name) + " is a rectangle; the game reads points here");
            return nullptr;
        }
    }
    return layer;
}

// Reports at most one problem for a point: a cell that is not walkable is not also called
// unreachable. When no born cell is known nothing was flooded, so only the walkable test applies.
void LevelPointsChecker::CheckReachable(std::string_view layerName, const engine::MapObject& point,
                                        const WalkableArea& area, bool bornKnown) const {
    const engine::TileCell cell = CellOf(point.position);
    if (!area.IsWalkable(cell)) {
        m_report.Add("layer " + ProblemReport::Quoted(layerName) + ": point " +
                     ProblemReport::Quoted(point.name) + " lies on " + m_report.DescribeCell(cell) +
                     ", which is not walkable");
    } else if (bornKnown && !area.IsReachable(cell)) {
        m_report.Add("layer " + ProblemReport::Quoted(layerName) + ": point " +
                     ProblemReport::Quoted(point.name) + " at " + m_report.DescribeCell(cell) +
                     " cannot be reached from " + std::string(LevelNames::kBornLayer));
    }
}

}  // namespace level_checker
