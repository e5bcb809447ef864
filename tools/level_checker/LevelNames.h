#pragma once

#include <array>
#include <string_view>

#include "game/world/RoomMarkers.h"

namespace level_checker {

// Names the level shares with the game: the room markers are the game's own (one list),
// plus the layers of points outside the rooms.
struct LevelNames : hushvale::RoomMarkers {
    static constexpr std::string_view kBornLayer = "bornPos";
    static constexpr std::string_view kSpawnLayer = "ghostPosList";
    static constexpr std::string_view kGraveLayer = "ghostPropPosList";
    // The game names a grave point by its place in the list.
    static constexpr std::array<std::string_view, 4> kGraveNames{"North", "South", "West", "East"};
};

}  // namespace level_checker
