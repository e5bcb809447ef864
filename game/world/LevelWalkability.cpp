/*
 * Works out the walkable cells of a level from the names of its tiles. WalkableCells collects
 * floor cells and blocked cells from all nested groups into two sets and returns the floors that
 * are not blocked, so the order in which layers are visited does not change the result. Classify
 * decides which set a tile goes to, if any.
 */
#include "game/world/LevelWalkability.h"

#include <algorithm>
#include <array>
#include <set>
#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "engine/tilemap/MapGroup.h"
#include "game/world/RoomMarkers.h"

namespace hushvale {
namespace {

using CellKey = std::pair<int, int>;  // (y, x): row order

constexpr std::array<std::string_view, 5> kFloors{"FloorWood", "FloorMoonlight", "CorridorTile", "Carpet",
                                                  "GhostCircle"};
// The door stands in its wall pocket while open, and the bed fills its cell.
constexpr std::array<std::string_view, 11> kBlocking{
    "Wall", "WallTop",   "WallWindow",       "WallLamp",        "Desk", "Wardrobe", "Plant",
    "Lamp", "Bookshelf", RoomMarkers::kDoor, RoomMarkers::kBed,
};
// The door way is walkable: doors start open.
constexpr std::array<std::string_view, 5> kNeutralMarkers{
    RoomMarkers::kDoorWayAlongX, RoomMarkers::kDoorWayAlongY, RoomMarkers::kDoorFront,
    RoomMarkers::kBedSide,       RoomMarkers::kBuildPlace,
};

// An optional minus sign and then at least one digit: "12" and "-1" pass, while "", "-" and "1a"
// do not. The value is never parsed, so its length does not matter.
bool IsPathNumber(std::string_view name) {
    const std::string_view digits = name.starts_with('-') ? name.substr(1) : name;
    return !digits.empty() && std::ranges::all_of(digits, [](char c) { return c >= '0' && c <= '9'; });
}

// Gathers results across the recursion. WalkableCells makes a new one per call, so the record of
// tiles already warned about lasts for one call.
struct CellSets {
    std::set<CellKey> floors;
    std::set<CellKey> blocked;
    std::set<std::string, std::less<>> unknown;

    void Collect(const engine::MapGroup& group) {
        for (const engine::TileMap& layer : group.tileMaps) Collect(layer);
        for (const engine::MapGroup& inner : group.groups) Collect(inner);
    }

    void Collect(const engine::TileMap& layer) {
        for (const engine::TileCell cell : layer.OccupiedCells()) {
            const std::string_view name = layer.GetTileName(cell);
            switch (LevelWalkability::Classify(name)) {
                case LevelWalkability::TileClass::Floor:
                    // A set, so a cell with floor tiles in several layers counts once.
                    floors.emplace(cell.y, cell.x);
                    break;
                case LevelWalkability::TileClass::Blocking:
                    blocked.emplace(cell.y, cell.x);
                    break;
                case LevelWalkability::TileClass::Neutral:
                    break;
                case LevelWalkability::TileClass::Unknown:
                    WarnOnce(layer.Name(), name);
                    break;
            }
        }
    }

    void WarnOnce(std::string_view layer, std::string_view tile) {
        // emplace reports false for a name that is already recorded, which keeps a repeated tile
        // to one warning.
        if (!unknown.emplace(tile).second) return;
        engine::Log::Warning("level: the tile '" + std::string(tile) + "' (layer " + std::string(layer) +
                             ") is not in the walkability table; it neither carries nor blocks");
    }
};

}  // namespace

// Names must match exactly, including case. The tables are tried in the order floor, blocking,
// neutral.
LevelWalkability::TileClass LevelWalkability::Classify(std::string_view tileName) {
    const auto in = [tileName](const auto& names) {
        return std::ranges::find(names, tileName) != names.end();
    };
    if (in(kFloors)) return TileClass::Floor;
    if (in(kBlocking)) return TileClass::Blocking;
    if (in(kNeutralMarkers) || IsPathNumber(tileName)) return TileClass::Neutral;
    return TileClass::Unknown;
}

std::vector<engine::NavCell> LevelWalkability::WalkableCells(const engine::MapGroup& level) {
    CellSets sets;
    sets.Collect(level);
    std::vector<engine::NavCell> walkable;
    // Keys are (y, x) and are swapped back for NavCell. With "Carpet" and "Desk" both at x 3, y 2,
    // the key (2, 3) is in both sets and the cell is left out.
    for (const auto& [y, x] : sets.floors) {
        if (!sets.blocked.contains({y, x})) walkable.push_back({x, y});
    }
    return walkable;
}

}  // namespace hushvale
