#pragma once

#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Vector3.h"
#include "engine/routines/Routine.h"
#include "game/ghosts/BaseGhostController.h"

namespace engine {
class ComponentRegistry;
class NavMeshAgent;
}  // namespace engine

namespace hushvale {

class BaseCharactor;
class UpLevelPlaceObj;

// The ghost the game steers. It picks a room with a living survivor, walks to its door, breaks
// it for a time that depends on both sides' blood, goes in, strikes every prop on its way to
// the bed once and kills the survivor there; it retreats to the nearest ghost point to recover
// at low blood, hunts the player's survivor in the open once everyone else is dead, and fires
// berserk and shock by chance.
class GhostCharactor final : public BaseGhostController {
public:
    static constexpr float kArrivalDistance = 0.1f;
    // Below this share of blood a walk to a door is cut short, whatever the retreat threshold.
    static constexpr float kWalkGiveUpBloodPercent = 0.2f;
    static constexpr float kHuntReachSquared = 16.0f;
    static constexpr float kShockReachSquared = 16.0f;
    static constexpr float kDoorFrontScatter = 0.3f;  // units around the door front
    static constexpr float kHuntStepSeconds = 0.2f;
    static constexpr float kRecoverFractionPerSecond = 0.2f;
    static constexpr int kDrawOrder = 15;

    static void Register(engine::ComponentRegistry& registry);

    void MakeActive(const std::vector<RoomController*>& rooms, engine::Vector3 originPos,
                    const std::vector<engine::Transform*>& newGhostRecoverTransformList) override;
    void OnHurt(RoomController* hurtingRoom, float hurt) override;
    void ForceStop() override;
    void Reset() override;

    // (Re)starts the decision loop.
    void StartAttack();
    // A room with a living survivor other than `lastRoom`, drawn evenly; null when there is none.
    RoomController* RanTargetRoom(RoomController* lastRoom);
    // The nearest recovery point; the first of equally near ones, the spawn point without any.
    engine::Vector3 NearestRecoveryPos() const;

    bool IsAttackDoorState() const { return attackDoorState; }
    bool IsFollowMainCharactor() const { return isFollowMainCharactor; }
    engine::NavMeshAgent* Agent() const;

protected:
    void OnCreated() override;
    void OnStopMove() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;

private:
    engine::Routine AttackLoop();
    engine::Routine AttackDoorPhase(bool& doorBroken);
    engine::Routine Retreat();
    engine::Routine RecoverBlood();
    engine::Routine CheckFinishDestinaiton(bool checkBlood, bool checkMainCharactorInView);
    engine::Routine AttackDoor();
    engine::Routine AttackProp(engine::Handle<UpLevelPlaceObj> place);
    engine::Routine AttackPathProps();
    engine::Routine CheckTargetRoomValid();
    engine::Routine FollowMainCharactor();

    void StartAttackPathProp();
    void StartHunting();
    void StopRoutineIfAny(engine::RoutineId& id);
    void KillRoomSurvivor(RoomController& room);
    void KillMainCharactorByTouch(BaseCharactor& survivor);
    void Die(RoomController* hurtingRoom);
    void SetDestination(engine::Vector3 pos);
    void Run2RecoveryPos();
    void WalkToDoor(RoomController& room);
    void LeaveDoor();
    bool NeedsRetreat() const;
    bool IsDoorBroken() const;
    bool MainCharactorInReach() const;
    static bool IsOutInTheOpen(const BaseCharactor* survivor);
    engine::Vector3 RandomInUnitDisc();
    void StartFootsteps();
    void StopFootsteps();
    void SetAgentEnabled(bool enabled);

    void CheckCrazySkillShouldFree();
    void CheckShockSkillShouldFree(float hurt);
    void FreekShockSkill();
    void ClearCrazyState();
    void ClearShockState();

    engine::Handle<engine::NavMeshAgent> agent;
    float recordTime = 0.0f;
    bool isFollowMainCharactor = false;
    std::vector<RoomController*> tmpRooms;
    engine::RoutineId m_attackRoutine = 0;
    engine::RoutineId m_attackPathPropRoutine = 0;
    engine::RoutineId m_checkTargetRoomRoutine = 0;
    engine::RoutineId m_huntRoutine = 0;
    float checkCrazySkillTime = 0.0f;
    float T = 0.0f;
    float checkShockSkillTime = 0.0f;
    float oneSeondHurtBlood = 0.0f;
    bool attackDoorState = false;
};

}  // namespace hushvale
