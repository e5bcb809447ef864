#pragma once

#include "engine/core/Handle.h"
#include "engine/nav/NavPath.h"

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
    // The path is planned again this often, so a survivor pushed off it finds its way.
    static constexpr double kReplanSeconds = 1.0;
    // A path corner closer than this counts as reached.
    static constexpr float kCornerReached = 0.1f;

    explicit BedWalker(engine::Engine& engine) : m_engine(engine) {}

    // One frame of walking; true once the survivor holds a room.
    bool Step(BaseCharactor& survivor);
    // The room it is walking to; null before the first step and when no room is free.
    RoomController* TargetRoom() const;

private:
    bool IsFree(const RoomController& room) const;
    RoomController* NearestFreeRoom(const BaseCharactor& survivor);
    bool TryTakeRoom(RoomController& room);
    void Replan(const BaseCharactor& survivor, const RoomController& room);
    void Steer(const BaseCharactor& survivor);
    void StopWalking();

    engine::Engine& m_engine;
    engine::Handle<RoomController> m_target;
    engine::NavPath m_path;
    size_t m_nextCorner = 0;
    double m_plannedAt = -kReplanSeconds;
    bool m_walking = false;
};

}  // namespace hushvale
