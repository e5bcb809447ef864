#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Vector3.h"
#include "game/match/GameEnums.h"
#include "game/match/MatchInfo.h"
#include "game/world/IRoomGhost.h"

namespace engine {
class ComponentRegistry;
class Transform;
}  // namespace engine

namespace hushvale {

class GhostSelfTarget;
class RoomController;

// What every ghost shares, the computer's and the player's: blood, attack, level and
// experience from the ghost battle tables, the blow cycle, level-ups, berserk, the status
// effects props put on a ghost (freeze, trap, slowed attacks, barbs) and the head display.
//
// The public operations below are what rooms, props, survivors and the match call; the
// concrete ghosts add their own behaviour.
class BaseGhostController : public engine::Component, public IRoomGhost {
public:
    static void Register(engine::ComponentRegistry& registry);

    // Damage from a room's weapons; the room may be null. The base forwards to OnHurt.
    virtual void OnAttack(RoomController* hurtingRoom, float attack);
    virtual void OnHurt(RoomController* hurtingRoom, float attack) = 0;
    virtual void UpdateMatchInfo(const MatchInfo& info);
    virtual void OnFreezySkillAttack(int second);
    virtual void OnTrapSkillAttack(int second);
    virtual void OnLevelUp(int newLevel);
    virtual void FetchGhostInfo();
    virtual void MakeActive(const std::vector<RoomController*>& rooms, engine::Vector3 originPos,
                            const std::vector<engine::Transform*>& newGhostRecoverTransformList);
    virtual void ForceStop();
    // Back to the pooled, inactive state after a match.
    virtual void Reset();

    void FullBlood();
    // One level up, as from experience, with its sound.
    void LevelUp();
    void FreeCrazySkill();

    // IRoomGhost
    void SetInRoom(bool inRoom) override { isInRoom = inRoom; }

    bool IsInRoom() const { return isInRoom; }
    bool IsMine() const { return isMine; }
    int CharactorID() const { return m_CharactorID; }
    float Blood() const { return blood; }
    float TotalBlood() const { return totalBlood; }
    float BloodPercent() const { return totalBlood > 0.0f ? blood / totalBlood : 0.0f; }
    float AttackValue() const { return attack; }
    int Level() const { return level; }
    bool IsDeath() const { return isDeath; }
    bool IsFreezy() const { return isFreezy; }
    bool IsTrapSelf() const { return isTrapSelf; }
    bool IsCrazyState() const { return isCrazyState; }
    bool IsSuper() const { return isSuper; }
    void SetSuper(bool super) { isSuper = super; }
    // A ghost without a roster entry is not spawned.
    bool IsValid() const { return m_hasMatchInfo; }
    const MatchInfo& CurrentMatchInfo() const { return current_matchInfo; }
    GhostAILevel AILevel() const { return mGhostAILevel; }
    void SetAILevel(GhostAILevel aiLevel) { mGhostAILevel = aiLevel; }
    // The match multiplies it by the win streak.
    float RuntimeRunawayBloodAddPercent() const { return runtime_runawayBloodAddPercent; }
    void SetRuntimeRunawayBloodAddPercent(float percent) { runtime_runawayBloodAddPercent = percent; }
    RoomController* TargetRoom() const;
    GhostSelfTarget* SelfTarget() const;

protected:
    GhostAILevel mGhostAILevel = GhostAILevel::LevelMedium;
    float runawayBloodAddPercent = 0.0f;
    float runtime_runawayBloodAddPercent = 0.0f;
    int runawayBloodAddCount = 0;
    float runConditionBloodPercent = 0.0f;
    bool isInRoom = false;
    bool isMine = false;
    int m_CharactorID = 0;
    float totalBlood = 1000.0f;
    float blood = 1000.0f;
    float attack = 1.0f;
    float attackSpeed = 1.0f;
    float runtime_attackSpeed = 1.0f;
    int level = 1;
    bool isTrapSelf = false;
    bool isFreezy = false;
    int freezySecond = 1;
    bool isAttackSlow = false;
    bool isCrazyState = false;
    bool isSuper = false;
    int attackFactor = 1;
    bool isDeath = false;
    MatchInfo current_matchInfo;
    bool m_hasMatchInfo = false;
    engine::Handle<RoomController> targetRoom;
    engine::Handle<RoomController> lasttargetRoom;
    engine::Handle<GhostSelfTarget> m_selfTarget;
};

}  // namespace hushvale
