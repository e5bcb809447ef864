/*
 * Brings a survivor to a free bed, one frame per Step call. A step keeps the current target while
 * it is still free, otherwise chooses the room with the shortest walk, then tries the bed's button
 * and moves the stick only if that did not take the room.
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

BedPropObj* BedOf(const RoomController& room) {
    return dynamic_cast<BedPropObj*>(room.BedProp());
}

}  // namespace

bool BedWalker::Step(BaseCharactor& survivor) {
    if (survivor.IsAttachRoom()) {
        m_stick.Stop();
        return true;
    }
    RoomController* room = m_target.Get();
    // The target is checked again on each step because someone else may have taken it. While it
    // stays free no new search is made, so the survivor does not waver between two rooms at
    // similar distances.
    if (!room || !IsFree(*room)) {
        room = NearestFreeRoom(survivor);
        m_target = room;
    }
    if (!room) {
        // Releases the stick while there is nowhere to go; the empty target makes the next step
        // search again.
        m_stick.Stop();
        return false;
    }
    // Tried before the stick moves, so the survivor gets no further push in the frame in which the
    // room is taken.
    if (TryTakeRoom(*room)) {
        m_stick.Stop();
        return true;
    }
    m_stick.Step(PositionOf(survivor), Flat(room->GetRoomInfo().bedFront));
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
        // A path that is not complete may end before the bed, so its length could not be compared
        // fairly with the others.
        if (!navigation.CalculatePath(PositionOf(survivor), Flat(room->GetRoomInfo().bedFront), path) ||
            path.Status() != engine::NavPathStatus::Complete)
            continue;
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
    // A room whose bed prop is missing or of another type ends here as well, as the cast then
    // gives null.
    if (!bed || !bed->IsMainCtrTrigger()) return false;
    bed->OnGo2BedClick();
    // The room's own state tells whether the tap worked; when it did not, Step goes on walking.
    return room.isHasAttahCharactor();
}

}  // namespace hushvale
