/*
 * Moves a survivor to a free room by raising joystick notifications, one Step per frame. Step
 * keeps its target while that room stays free and otherwise picks the one with the shortest
 * complete path; it then tries the bed, plans again when due and steers towards the next corner.
 * Replan refreshes the path, the corner index and the planning time together, and Steer advances
 * the index. Begin and end notifications are paired through m_walking.
 */
#include "game/sim/BedWalker.h"

#include <limits>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/nav/NavPathFinder.h"
#include "engine/nav/NavigationService.h"
#include "game/economy/BedPropObj.h"
#include "game/match/GameMain.h"
#include "game/match/GameResponse.h"
#include "game/survivors/BaseCharactor.h"
#include "game/world/RoomController.h"

namespace hushvale {
namespace {

engine::Vector2 Flat(engine::Vector3 point) {
    return {point.x, point.y};
}

engine::Vector2 PositionOf(const BaseCharactor& survivor) {
    return Flat(survivor.transform().position());
}

// Null when the room has no bed or its bed prop is of another type.
BedPropObj* BedOf(const RoomController& room) {
    return dynamic_cast<BedPropObj*>(room.BedProp());
}

}  // namespace

bool BedWalker::Step(BaseCharactor& survivor) {
    if (survivor.IsAttachRoom()) {
        StopWalking();
        return true;
    }
    RoomController* room = m_target.Get();
    if (!room || !IsFree(*room)) {
        room = NearestFreeRoom(survivor);
        m_target = room;
        // Now minus negative infinity exceeds the replan interval, so unless the bed is taken at
        // once, Replan runs this same frame and the old room's path is not followed.
        m_plannedAt = -std::numeric_limits<double>::infinity();
    }
    if (!room) {
        StopWalking();
        return false;
    }
    if (TryTakeRoom(*room)) {
        StopWalking();
        return true;
    }
    if (m_engine.time().time() - m_plannedAt >= kReplanSeconds) Replan(survivor, *room);
    Steer(survivor);
    return false;
}

RoomController* BedWalker::TargetRoom() const {
    return m_target.Get();
}

bool BedWalker::IsFree(const RoomController& room) const {
    const RoomPropsObj* bed = room.BedProp();
    const RoomPropsObj* door = room.DoorObj();
    return !room.isHasAttahCharactor() && !room.IsDeath && bed && bed->IsValid() && door && door->IsValid();
}

// The shortest walk wins; rooms out of reach are passed over.
RoomController* BedWalker::NearestFreeRoom(const BaseCharactor& survivor) {
    GameMain* match = GameMain::InstanceNotAutoCreate();
    if (!match) return nullptr;
    engine::NavigationService& navigation = engine::NavigationService::Of(m_engine);
    RoomController* nearest = nullptr;
    float shortest = std::numeric_limits<float>::infinity();
    for (RoomController* room : match->GetAllRoomController()) {
        if (!IsFree(*room)) continue;
        engine::NavPath path;
        // A partial path is refused too, since it would end short of the bed.
        if (!navigation.CalculatePath(PositionOf(survivor), Flat(room->GetRoomInfo().bedFront), path) ||
            path.Status() != engine::NavPathStatus::Complete)
            continue;
        // The strict comparison keeps the earlier room on a tie.
        if (path.Length() < shortest) {
            shortest = path.Length();
            nearest = room;
        }
    }
    return nearest;
}

// The button shows while the survivor stands in the bed's area; a refused tap leaves it there.
bool BedWalker::TryTakeRoom(RoomController& room) {
    BedPropObj* bed = BedOf(room);
    if (!bed || !bed->IsMainCtrTrigger()) return false;
    bed->OnGo2BedClick();
    // The tap can be refused, so the room's own state decides the result.
    return room.isHasAttahCharactor();
}

void BedWalker::Replan(const BaseCharactor& survivor, const RoomController& room) {
    m_plannedAt = m_engine.time().time();
    m_nextCorner = 1;  // the first corner is where the survivor stands
    // A failed search leaves an empty path, on which Steer stops; the next try comes after
    // kReplanSeconds.
    if (!engine::NavigationService::Of(m_engine).CalculatePath(PositionOf(survivor),
                                                               Flat(room.GetRoomInfo().bedFront), m_path))
        m_path.Clear();
}

void BedWalker::Steer(const BaseCharactor& survivor) {
    const engine::Vector2 position = PositionOf(survivor);
    const auto corners = m_path.IsValid() ? m_path.Corners() : std::span<const engine::Vector2>{};
    // Several corners may be passed in one frame: with corner 1 at 0.05 and corner 2 at 3.0, the
    // walk heads for corner 2.
    while (m_nextCorner < corners.size() && (corners[m_nextCorner] - position).Length() < kCornerReached)
        ++m_nextCorner;
    if (m_nextCorner >= corners.size()) {
        StopWalking();
        return;
    }
    const engine::Vector2 toCorner = corners[m_nextCorner] - position;
    // The loop above stopped on a corner at least kCornerReached away, so the length is not zero.
    const engine::Vector2 direction = toCorner / toCorner.Length();
    if (!m_walking) {
        m_walking = true;
        GameResponse::OnUserBeginMove.Raise();
    }
    GameResponse::OnUserMove.Raise(direction.x, direction.y);
}

void BedWalker::StopWalking() {
    // Repeated calls raise nothing, so one begin gets one end.
    if (!m_walking) return;
    m_walking = false;
    GameResponse::OnUserEndMove.Raise();
}

}  // namespace hushvale
