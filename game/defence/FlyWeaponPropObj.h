#pragma once

#include "engine/core/Handle.h"
#include "engine/routines/Routine.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenManager.h"  // the handle needs it complete
#include "game/world/IRoomEvent.h"
#include "game/world/RoomPropsObj.h"

namespace engine {
class CircleCollider2D;
class ComponentRegistry;
}  // namespace engine

namespace hushvale {

class BaseGhostController;
class BulletController;

// The broom: a turret that fires a homing bullet at a ghost entering its range, then reloads.
class FlyWeaponPropObj final : public RoomPropsObj, public IRoomEvent {
public:
    static constexpr float kReloadTickSeconds = 0.1f;
    static constexpr int kShockTicks = 30;

    static void Register(engine::ComponentRegistry& registry);
    // Ticks of kReloadTickSeconds between shots at the room's attack-speed bonus:
    // 0 → 10, 0.5 → 6, 1 → 5, 1.5 → 4; at least 1.
    static int ReloadTicks(float gunAttackSpeed);

    // False when reloading or without a ghost.
    bool OnWeaponCatchGhost(BaseGhostController* ghost);
    // Re-reads attack and range from the level's record and the room's bonuses.
    void FetchAttackInfo();
    // The ghost's shock: off for three seconds, a running reload cancelled.
    void OnShockSkillAttack();

    int AttackValue() const { return attack; }
    float AttackRange() const { return attackRange; }
    bool CanAttack() const { return canAttack; }
    BulletController* Bullets() const;
    engine::CircleCollider2D* WeaponTrigger() const;

    void Init(RoomController& room, engine::Vector3 cell) override;
    void OnLevelUp(int newLevel) override;
    void CountCombatPower(CombatPowerTally& tally) const override;

    // IRoomEvent
    void OnRoomEventTrigger(engine::Component& sender, RoomEventType eventType) override;
    bool IsValid() const override { return RoomPropsObj::IsValid(); }

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    void CreateAttackCheck();
    void AimHead(engine::Vector3 at);
    void PlayWeaponAnime();
    void Reload(int ticks);
    engine::Routine DelayAttack(int ticks);

    engine::Handle<engine::CircleCollider2D> weaponTrigger;
    engine::Handle<BulletController> m_BulletController;
    int attack = 0;
    float attackRange = 0.0f;
    bool canAttack = true;
    engine::Sequence weaponAnimeSq;
};

}  // namespace hushvale
