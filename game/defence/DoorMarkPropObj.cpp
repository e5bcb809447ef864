/*
 * Switches one mark on the room's door on at Init and off at destruction, through the DoorPropObj
 * setter held in m_mark.
 */
#include "game/defence/DoorMarkPropObj.h"

#include "game/world/DoorPropObj.h"
#include "game/world/RoomController.h"

namespace hushvale {

void DoorMarkPropObj::Init(RoomController& room, engine::Vector3 cell) {
    SpecialPropObj::Init(room, cell);
    if (DoorPropObj* door = Door()) (door->*m_mark)(true);
}

void DoorMarkPropObj::OnDestroyed() {
    if (DoorPropObj* door = Door()) (door->*m_mark)(false);
    SpecialPropObj::OnDestroyed();
}

DoorPropObj* DoorMarkPropObj::Door() const {
    const RoomController* room = m_roomCtr.Get();
    // A missing room or a door object of another type gives null, and callers then skip the mark.
    return room ? dynamic_cast<DoorPropObj*>(room->DoorObj()) : nullptr;
}

}  // namespace hushvale
