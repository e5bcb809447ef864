#pragma once

#include "engine/core/Vector3.h"

namespace hushvale {

// Where survivors and ghosts go for a room; filled by the room as it builds itself.
struct RoomInfo {
    engine::Vector3 bedFront;   // world position: where a survivor steps into the bed
    engine::Vector3 doorFront;  // world position: the cell in front of the door, outside
    int roomId = 0;             // not filled by the room
};

}  // namespace hushvale
