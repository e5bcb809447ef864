/*
 * Adds the bonus to the room's totals and later takes the same amounts off, so several such props
 * add up. m_applied pairs the two steps: a repeated Init adds nothing twice.
 */
#include "game/defence/GunBonusPropObj.h"

#include "game/world/RoomController.h"

namespace hushvale {

void GunBonusPropObj::Init(RoomController& room, engine::Vector3 cell) {
    SpecialPropObj::Init(room, cell);
    if (m_applied) return;
    Apply(room, 1.0f);
    m_applied = true;
}

void GunBonusPropObj::OnDestroyed() {
    if (RoomController* room = m_roomCtr.Get(); room && m_applied) Apply(*room, -1.0f);
    m_applied = false;
    SpecialPropObj::OnDestroyed();
}

void GunBonusPropObj::Apply(RoomController& room, float sign) {
    room.gunAttackRange += sign * m_bonus.range;
    room.gunAttackSpeed += sign * m_bonus.speed;
    // Must follow both sums, since brooms read the range while handling this event.
    room.OnGunAttributeUpdateTrigger(*this);
}

}  // namespace hushvale
