/*
 * Gives the door-mark base DoorPropObj::SetSlow as its setter; when the mark changes is left to
 * that base.
 */
#include "game/defence/IceBoxPropObj.h"

#include "engine/resources/ComponentRegistry.h"
#include "game/world/DoorPropObj.h"

namespace hushvale {

void IceBoxPropObj::Register(engine::ComponentRegistry& registry) {
    registry.Register<IceBoxPropObj>("IceBoxPropObj");
}

IceBoxPropObj::IceBoxPropObj() : DoorMarkPropObj(PropType::冰箱, &DoorPropObj::SetSlow) {}

}  // namespace hushvale
