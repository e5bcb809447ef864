#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Vector3.h"
#include "engine/routines/Routine.h"
#include "game/ghosts/BaseGhostController.h"
#include "game/ghosts/GhostBufferObj.h"
#include "game/ghosts/GhostEquipment.h"
#include "game/ghosts/GhostEquipmentBar.h"
#include "game/ghosts/GhostSkill.h"
#include "game/ghosts/IGhostAttackCheck.h"
#include "game/ghosts/IObserveTrans.h"

namespace engine {
class ComponentRegistry;
class Transform;
}  // namespace engine

namespace hushvale {

class BaseCharactor;
class FlyWeaponPropObj;
class GhostMoveTargetAdjust;
class IGhostTarget;
class RoomPropsObj;

// The ghost the player steers in ghost mode: the joystick's notifications (and the keys and
// gamepad through KeyboardMoveInput) move it, it strikes whatever comes into its reach by
// itself, fires its two skills from buttons with cooldowns, recovers in recovery zones and
// grows with the equipment it takes from graves. It keeps the ghost side's match figures.
class MainGhostController final : public BaseGhostController, public IObserveTrans, public IGhostAttackCheck {
public:
    static constexpr float charactor_Speed = 4.0f;  // units per second
    static constexpr float crazySkillCd = 60.0f;    // seconds
    static constexpr float shockSkillCd = 60.0f;
    static constexpr int kDefaultEquipmentSlots = 4;

    static void Register(engine::ComponentRegistry& registry);

    // ---- Spawn ------------------------------------------------------------------------
    void MakeActive(const std::vector<RoomController*>& rooms, engine::Vector3 originPos,
                    const std::vector<engine::Transform*>& newGhostRecoverTransformList) override;
    // Places the ghost so that its movement anchor stands at `pos`.
    void SetBornPos(engine::Vector3 pos);
    void Reset() override;

    // ---- Steering (the joystick's notifications) ---------------------------------------
    void OnUserBeginMove();
    // A direction of length 1 at most.
    void OnUserMove(float h, float v);
    void OnUserEndMove();

    // ---- Skills -----------------------------------------------------------------------
    // The skill button: fires the skill and starts its cooldown; false, doing nothing, while
    // it cools down or when the ghost is not in play. The shock's cooldown runs even when no
    // launcher is in range.
    bool UseSkill(GhostSkill skill);
    GhostSkillCooldown SkillCooldown(GhostSkill skill) const;
    // The skills themselves, without cooldown.
    void FreeCrazySkillManually();
    void FreekShockSkillManually();
    // The cooldowns in force, shortened by the equipment; never below 0.
    float runtime_CrazySkillCd() const;
    float runtime_ShockSkillCd() const;
    // Launchers in shock range now.
    int ShockTargetCount() const;

    // Observers are told the ghost's position after every step; unregister before going.
    void RegisterObserve(IObserveTrans& observer);
    void UnregisterObserve(IObserveTrans& observer);

    // ---- Equipment --------------------------------------------------------------------
    void SetEquipment(GhostBufferType type, float value, bool isEquip);
    float GetEquipment(GhostBufferType type) const;
    void ResetEquipment();
    // The equipment bar: one entry per slot, empty slots none.
    const std::vector<std::optional<GhostBufferObj>>& EquipmentSlots() const { return m_equipmentBar.Slots(); }
    // True when an empty slot took it, false when it replaced the lowest level.
    bool AddProp(const GhostBufferObj& buff);
    // Takes the slot's piece off; nothing for an empty slot.
    void RemoveProp(int slot);

    // ---- A grave's cards --------------------------------------------------------------
    // The buffs of the grave just taken, while the choice is open (the ghost is invulnerable
    // meanwhile); empty otherwise.
    const std::vector<GhostBufferObj>& PendingCards() const { return m_pendingCards; }
    bool HasPendingCards() const { return !m_pendingCards.empty(); }
    // Each closes the choice. A card index out of range closes it without a piece.
    void PickCard(int index);
    void TakeAllCards();
    void GiveUpCards();

    // ---- Recovery, levels, death ------------------------------------------------------
    void StartRecovery();
    void StopRecovery();
    bool IsRecovering() const { return recoveryRoutine != 0; }
    void SetLevel(int newLevel);
    void KillMan(BaseCharactor& targetMan);
    void SetDeath(RoomController* hurtingRoom);
    void SetFreezy(bool freezy) { isFreezy = freezy; }

    // ---- What the ghost reaches --------------------------------------------------------
    void OnUpdateGhostTarget(const std::vector<IGhostTarget*>& targets) override;
    void AddShockTarget(FlyWeaponPropObj& launcher);
    void RemoveShockTarget(FlyWeaponPropObj& launcher);

    // IObserveTrans: the player's own ghost moves itself.
    void OnPositionChange(engine::Vector3 newpos) override;

    void OnHurt(RoomController* hurtingRoom, float hurt) override;
    void OnFreezySkillAttack(int second) override;
    void OnTrapSkillAttack(int second) override;
    void FetchGhostInfo() override;
    void UpdateMatchInfo(const MatchInfo& info) override;

    bool IsCanAttack() const { return isCanAttack; }
    bool IsMoving() const { return isMoving; }
    bool IsRunningAttack() const { return isRunningAttack; }
    float AttackDamageTotal() const { return attack_damageTotal; }
    float HurtDamageTotal() const { return hurt_damageTotal; }
    int KillNumber() const { return killNumber; }
    float MoveSpeed() const { return runtime_Charactor_Speed; }
    // Where the ghost's feet are: the point that moves and meets walls.
    engine::Vector3 AnchorPosition() const;

protected:
    void OnCreated() override;
    void DoAttackSpeed() override;
    void FixedUpdate() override;
    void OnDisable() override;

private:
    engine::Routine StartAttackRoutine();
    engine::Routine StrikeDoor(engine::Handle<RoomPropsObj> door);
    engine::Routine RecoverBlood();
    void FetchGhostTarget();
    void StartAttack();
    void StopAttack();
    void EndAttack();
    void DropInvalidTargets();
    IGhostTarget* NextTarget() const;
    bool CanStrike(const IGhostTarget& target) const;
    static bool IsBroken(const RoomController& room);
    void StrikeRoomProp(RoomPropsObj& prop);
    void OfferRevival(RoomController* hurtingRoom);
    void Revive();
    void LogEquipmentChange(const char* action, int slot, const GhostBufferObj& buff) const;
    void CollectMoveTargets();
    void RestartFreezyTimer();
    // A chance of exactly 0 never hits.
    bool Rolls(float chance);
    void ShowMiss();
    void PlaceAnchorAt(engine::Vector3 anchor);
    void CloseCards();
    void EquipFromCard(const GhostBufferObj& buff);
    void OnGraveTaken(const std::vector<GhostBufferObj>& buffs);
    bool IsInPlay() const;

    engine::Handle<engine::GameObject> moveTarget;  // the anchor's object, or the ghost's own
    engine::Vector3 moveTarget2CenterVec;
    std::map<std::string, engine::Handle<GhostMoveTargetAdjust>> mGhostMoveTargetAdjustObjs;
    std::vector<IObserveTrans*> mTargetObserveLsit;
    float runtime_Charactor_Speed = charactor_Speed;
    bool isCanAttack = false;
    float attack_damageTotal = 0.0f;
    float hurt_damageTotal = 0.0f;
    int killNumber = 0;
    bool newMove = false;
    engine::Vector3 m_pendingStep;
    bool isMoving = false;
    engine::RoutineId _StartAttackRoutine = 0;
    bool isRunningAttack = false;
    // Targets in reach, held by handle: one may be destroyed between two updates.
    std::vector<engine::Handle<engine::Component>> mGhostTargetList;
    engine::RoutineId recoveryRoutine = 0;
    std::vector<engine::Handle<FlyWeaponPropObj>> CatchFlyWeaponPropObjs;
    engine::RoutineId freezyRoutine = 0;
    GhostEquipment m_equipment;
    int equipmentSlots = kDefaultEquipmentSlots;
    GhostEquipmentBar m_equipmentBar;
    std::vector<GhostBufferObj> m_pendingCards;
    std::array<float, 2> m_skillReadyAt{};
    std::array<float, 2> m_skillTotal{};
    bool m_awaitingRevival = false;
};

}  // namespace hushvale
