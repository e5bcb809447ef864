/*
 * Starts paying as soon as the base Init has read the prop's output.
 */
#include "game/economy/MinePropObj.h"

namespace hushvale {

void MinePropObj::OnCreated() {
    OutPutPropObj::OnCreated();
    m_propType = PropType::铜矿;
}

void MinePropObj::Init(RoomController& room, engine::Vector3 cell) {
    OutPutPropObj::Init(room, cell);
    StartMakeOutPut();
}

}  // namespace hushvale
