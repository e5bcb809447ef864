#include "tools/level_checker/TileWalkability.h"

#include <algorithm>
#include <array>

#include "tools/level_checker/LevelNames.h"

namespace level_checker {
namespace {

constexpr std::array<std::string_view, 5> kFloors{"FloorWood", "FloorMoonlight", "CorridorTile", "Carpet",
                                                  "GhostCircle"};
// The door stands in its wall pocket while open, and the bed fills its cell.
constexpr std::array<std::string_view, 11> kBlocking{
    "Wall",  "WallTop", "WallWindow", "WallLamp",        "Desk",           "Wardrobe",
    "Plant", "Lamp",    "Bookshelf",  LevelNames::kDoor, LevelNames::kBed,
};
// The door way is walkable: doors start open.
constexpr std::array<std::string_view, 5> kNeutralMarkers{
    LevelNames::kDoorWayAlongX, LevelNames::kDoorWayAlongY, LevelNames::kDoorFront,
    LevelNames::kBedSide,       LevelNames::kBuildPlace,
};

template <std::size_t N>
bool IsIn(const std::array<std::string_view, N>& names, std::string_view name) {
    return std::ranges::find(names, name) != names.end();
}

// Path points are named by a decimal number, as the game reads them.
bool IsPathPoint(std::string_view name) {
    const std::string_view digits = name.starts_with('-') ? name.substr(1) : name;
    return !digits.empty() && std::ranges::all_of(digits, [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

WalkClass TileWalkability::Classify(std::string_view tileName) {
    if (IsIn(kFloors, tileName)) {
        return WalkClass::Floor;
    }
    if (IsIn(kBlocking, tileName)) {
        return WalkClass::Blocking;
    }
    if (IsIn(kNeutralMarkers, tileName) || IsPathPoint(tileName)) {
        return WalkClass::Neutral;
    }
    return WalkClass::Unknown;
}

}  // namespace level_checker
