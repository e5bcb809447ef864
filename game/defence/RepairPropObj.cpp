/*
 * Heals the door from a single routine that Init starts. Once the door is dead or gone the routine
 * ends, and nothing in the loop starts it again.
 */
#include "game/defence/RepairPropObj.h"

#include "engine/resources/ComponentRegistry.h"
#include "engine/routines/Wait.h"
#include "game/world/DoorPropObj.h"
#include "game/world/RoomController.h"

namespace hushvale {

void RepairPropObj::Register(engine::ComponentRegistry& registry) {
    registry.Register<RepairPropObj>("RepairPropObj");
}

void RepairPropObj::OnCreated() {
    RoomPropsObj::OnCreated();
    m_propType = PropType::维修台;
}

void RepairPropObj::Init(RoomController& room, engine::Vector3 cell) {
    RoomPropsObj::Init(room, cell);
    // The cast yields null if the room's door object is no DoorPropObj; the routine then ends
    // before its first heal.
    mDoorProObj = dynamic_cast<DoorPropObj*>(room.DoorObj());
    StartRoutine(StartRepair());
}

// The first heal comes at once; a broken door ends the loop.
engine::Routine RepairPropObj::StartRepair() {
    for (;;) {
        DoorPropObj* door = mDoorProObj.Get();
        if (!door || door->IsDeath()) co_return;
        door->RecoverDoorBloodByProp();
        co_yield engine::Wait::Seconds(kTickSeconds);
    }
}

}  // namespace hushvale
