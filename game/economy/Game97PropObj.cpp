/*
 * Sets up a producer whose payments begin in Init, right after its output is read.
 */
#include "game/economy/Game97PropObj.h"

namespace hushvale {

void Game97PropObj::OnCreated() {
    OutPutPropObj::OnCreated();
    m_propType = PropType::游戏机;
}

void Game97PropObj::Init(RoomController& room, engine::Vector3 cell) {
    OutPutPropObj::Init(room, cell);
    StartMakeOutPut();
}

}  // namespace hushvale
