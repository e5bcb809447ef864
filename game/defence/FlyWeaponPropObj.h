#pragma once

#include "engine/core/Handle.h"
#include "game/world/IRoomEvent.h"
#include "game/world/RoomPropsObj.h"

namespace engine {
class ComponentRegistry;
}

namespace hushvale {

class BaseGhostController;

// The broom: a turret that fires a homing bullet at a ghost entering its range, then reloads.
class FlyWeaponPropObj final : public RoomPropsObj, public IRoomEvent {
public:
    static void Register(engine::ComponentRegistry& registry);

    // False when reloading or without a ghost.
    bool OnWeaponCatchGhost(BaseGhostController* ghost);
    // Re-reads attack and range from the level's record and the room's bonuses.
    void FetchAttackInfo();
    // The ghost's shock: off for three seconds, a running reload cancelled.
    void OnShockSkillAttack();

    int AttackValue() const { return attack; }
    float AttackRange() const { return attackRange; }
    bool CanAttack() const { return canAttack; }

    // IRoomEvent
    void OnRoomEventTrigger(engine::Component& sender, RoomEventType eventType) override;
    bool IsValid() const override { return RoomPropsObj::IsValid(); }

private:
    int attack = 0;
    float attackRange = 0.0f;
    bool canAttack = true;
};

}  // namespace hushvale
