#pragma once

#include <array>
#include <string_view>

namespace level_checker {

// Names the level shares with the game: the marker tiles of a room's main tile map, the
// room's inner area, and the layers of points outside the rooms.
struct LevelNames {
    static constexpr std::string_view kDoor = "门1";
    // The door way of a door that slides along x, or along y.
    static constexpr std::string_view kDoorWayAlongX = "左开门";
    static constexpr std::string_view kDoorWayAlongY = "上开门";
    // The doorway: the cell in front of the door, outside the room.
    static constexpr std::string_view kDoorFront = "门口";
    static constexpr std::string_view kBed = "床03";
    static constexpr std::string_view kBedSide = "床旁边";
    static constexpr std::string_view kBuildPlace = "升级位";

    static constexpr std::string_view kRoomInner = "RoomInner";

    static constexpr std::string_view kBornLayer = "bornPos";
    static constexpr std::string_view kSpawnLayer = "ghostPosList";
    static constexpr std::string_view kGraveLayer = "ghostPropPosList";
    // The game names a grave point by its place in the list.
    static constexpr std::array<std::string_view, 4> kGraveNames{"North", "South", "West", "East"};
};

}  // namespace level_checker
