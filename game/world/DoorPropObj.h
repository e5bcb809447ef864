#pragma once

#include "engine/core/Handle.h"
#include "engine/routines/Routine.h"
#include "engine/tween/TweenHandle.h"
#include "game/world/RoomPropsObj.h"

namespace engine {
class GameObject;
class SpriteRenderer;
}  // namespace engine

namespace hushvale {

class AttackEffController;
class BloodController;

// The room's iron door, the one prop with blood. Ghosts break it; it heals by itself
// once a survivor owns the room, can be repaired and shielded, and a level-up refills it.
// The player's own door in the classic mode is offered a revival before it breaks.
class DoorPropObj final : public RoomPropsObj {
public:
    static constexpr int kDefaultRepairSeconds = 5;
    static constexpr float kWeakBloodFraction = 0.3f;
    static constexpr float kRegenFractionPerSecond = 0.0625f;
    static constexpr float kRepairFractionPerTick = 0.02f;

    static void Register(engine::ComponentRegistry& registry);

    void OnAttack(float attack) override;
    void SetDeath(bool playDestroyEff) override;
    void OnLevelUp(int newLevel) override;

    // Five ticks of 2 % of the maximum, a second apart; repairs may overlap.
    void OnUserClickRepaireDoor();
    // One tick of 2 % (a repair bench calls it every second).
    void RecoverDoorBloodByProp();
    // Hits are ignored for that many seconds.
    void Shield(float seconds);
    // Capped at the maximum; the bar shows positive values only.
    void OnBloodChange(float newBlood);
    // Blood and maximum both become the value.
    void OnTotalBloodChange(float newTotalBlood);

    bool IsProtected() const { return isProteced; }
    bool IsAntiHurt() const { return isAntiHurt; }
    void SetAntiHurt(bool antiHurt);
    bool IsSlow() const { return isSlow; }
    void SetSlow(bool slow);
    bool IsRepairShown() const;
    bool IsRevivalPending() const { return m_revivalPending; }

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    bool IsPlayersClassicDoor() const;
    void OnRevivalCancelled(bool playDestroyEff);
    void OnRevivalGranted();
    void OnRoomRegister(RoomController* room);
    void ShowRepairSpin();
    void AddFraction(float fraction) { OnBloodChange(blood + totalBlood * fraction); }
    engine::Routine StartRecover();
    engine::Routine RepairTicks();
    engine::Routine DelayHideRepairObj();
    engine::Routine ShieldFor(float seconds);
    static void ShowEffect(const engine::Handle<engine::GameObject>& effect, bool shown);

    void PlaceBloodBar();
    void ShowBloodBar();

    engine::Handle<BloodController> mBloodController;
    engine::Handle<AttackEffController> attackEffect;
    engine::Handle<engine::SpriteRenderer> mRepairObj;
    int repairSecond = kDefaultRepairSeconds;
    bool isProteced = false;
    bool isAntiHurt = false;
    bool isSlow = false;
    engine::Handle<engine::GameObject> hoodEffObj;
    engine::Handle<engine::GameObject> iceEffObj;
    engine::Handle<engine::GameObject> anitHurObj;
    engine::RoutineId DelayHideRepairObjRoutine = 0;
    engine::RoutineId m_recoverRoutine = 0;
    engine::TweenHandle m_repairSpin;
    bool m_revivalPending = false;
};

}  // namespace hushvale
