#pragma once

#include "engine/core/Handle.h"
#include "game/sim/StickWalker.h"

namespace engine {
class Engine;
}

namespace hushvale {

class BaseCharactor;
class RoomController;

// Walks the player's survivor to the nearest free room with the joystick's notifications and
// taps the bed's go-to-bed button once the survivor stands in the bed's area. A room taken by
// someone else on the way sends it to the next free one.
class BedWalker final {
public:
    explicit BedWalker(engine::Engine& engine) : m_engine(engine), m_stick(engine) {}

    // One frame of walking; true once the survivor holds a room.
    bool Step(BaseCharactor& survivor);
    // The room it is walking to; null before the first step and when no room is free.
    RoomController* TargetRoom() const;

private:
    bool IsFree(const RoomController& room) const;
    RoomController* NearestFreeRoom(const BaseCharactor& survivor);
    bool TryTakeRoom(RoomController& room);

    engine::Engine& m_engine;
    engine::Handle<RoomController> m_target;
    StickWalker m_stick;
};

}  // namespace hushvale
