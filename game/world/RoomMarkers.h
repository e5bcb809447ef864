#pragma once

#include <string_view>

namespace hushvale {

// The editor-only marker tiles of a room's main tile map (docs/levels.md); the room
// replaces each by a live object and erases it.
struct RoomMarkers {
    static constexpr std::string_view kBedSide = "床旁边";
    static constexpr std::string_view kDoorFront = "门口";
    static constexpr std::string_view kDoor = "门1";
    // The door way of a door that slides along x, or along y.
    static constexpr std::string_view kDoorWayAlongX = "左开门";
    static constexpr std::string_view kDoorWayAlongY = "上开门";
    static constexpr std::string_view kBed = "床03";
    static constexpr std::string_view kBuildPlace = "升级位";
    // The object layer whose rectangle covers the room's inside.
    static constexpr std::string_view kRoomInner = "RoomInner";
};

}  // namespace hushvale
