/*
 * Binds DoorMarkPropObj to the door's SetAntiHurt, which is called with true on Init and false on
 * destruction.
 */
#include "game/defence/DaoCiPropObj.h"

#include "engine/resources/ComponentRegistry.h"
#include "game/world/DoorPropObj.h"

namespace hushvale {

void DaoCiPropObj::Register(engine::ComponentRegistry& registry) {
    registry.Register<DaoCiPropObj>("DaoCiPropObj");
}

DaoCiPropObj::DaoCiPropObj() : DoorMarkPropObj(PropType::倒刺, &DoorPropObj::SetAntiHurt) {}

}  // namespace hushvale
