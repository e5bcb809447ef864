#pragma once

#include "engine/core/Component.h"
#include "engine/core/Vector3.h"

namespace hushvale {

// One way point of the ghost's walk through a room: -1 for the door way, the painted
// numbers in between, 100 beside the bed.
class TilePathObj final : public engine::Component {
public:
    static constexpr int kDoorWayId = -1;
    static constexpr int kBedSideId = 100;

    void Init(int pathId, engine::Vector3 cell) {
        id = pathId;
        tilePos = cell;
    }
    int Id() const { return id; }
    engine::Vector3 TilePos() const { return tilePos; }

private:
    int id = 0;
    engine::Vector3 tilePos;  // cell
};

}  // namespace hushvale
