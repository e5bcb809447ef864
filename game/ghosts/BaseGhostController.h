#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Vector3.h"
#include "engine/resources/ComponentTypeBuilder.h"
#include "engine/routines/Routine.h"
#include "game/data/CharactorConfig.h"
#include "game/data/GhostConfig.h"
#include "game/match/EnumNames.h"
#include "game/match/GameEnums.h"
#include "game/match/MatchInfo.h"
#include "game/world/IRoomGhost.h"

namespace engine {
class FrameAnimator;
class GameObject;
class SkeletonAnimation;
class Transform;
}  // namespace engine

namespace hushvale {

class BaseCharactor;
class DoorPropObj;
class FlyWeaponPropObj;
class GhostBloodController;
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
    static constexpr int kAttackSpeedCycleLength = 10;
    static constexpr std::array<float, kAttackSpeedCycleLength> kAttackSpeedCycleList{
        -0.4f, -0.4f, -0.2f, -0.2f, 0.0f, 0.0f, 0.2f, 0.2f, 0.4f, 0.4f};
    static constexpr float kCrazySpeedFactor = 2.0f;
    static constexpr float kSlowDoorSpeedFactor = 0.8f;
    static constexpr float kBarbsFractionPerSecond = 0.01f;
    // At or below this share of its blood the ghost's room hears of the danger.
    static constexpr float kBloodDangerPercent = 0.2f;
    static constexpr int kCrazyShortSeconds = 3;
    static constexpr int kCrazyLongSeconds = 6;
    static constexpr int kCrazyLongFromLevel = 5;
    static constexpr int kTrapNetSeconds = 2;
    static constexpr int kShockEffectSeconds = 3;
    static constexpr float kGameEndCheckDelay = 0.1f;
    // The ghost mode's computer ghosts are stronger than the tables say.
    static constexpr float kGhostModeAttackFactor = 1.2f;
    static constexpr float kGhostModeNextBloodShare = 0.8f;
    // A table speed of 0 would hold an attack animation still for ever.
    static constexpr float kMinAttackAnimationSpeed = 0.1f;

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
    // One level up, as from experience, with its sound; a ghost on its table's last row stays.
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
    float AttackSpeed() const { return attackSpeed; }
    int Level() const { return level; }
    int RecordAttackCount() const { return recordAttackCount; }
    // The speed the last blow's animation played at.
    float AttackAnimationSpeed() const { return m_attackAnimationSpeed; }
    bool IsDeath() const { return isDeath; }
    bool IsFreezy() const { return isFreezy; }
    bool IsTrapSelf() const { return isTrapSelf; }
    bool IsAttackSlow() const { return isAttackSlow; }
    bool IsCrazyState() const { return isCrazyState; }
    bool IsDaoCiRunning() const { return isDaoCiRunning; }
    bool IsSuper() const { return isSuper; }
    void SetSuper(bool super) { isSuper = super; }
    // A ghost without a roster entry is not spawned.
    bool IsValid() const { return m_hasMatchInfo; }
    const MatchInfo& CurrentMatchInfo() const { return current_matchInfo; }
    // Null until a roster entry with a known look is applied.
    const GhostCharactorConfig* runtime_GhostCharactorConfig() const { return mGhostCharactorConfig; }
    GhostAILevel AILevel() const { return mGhostAILevel; }
    void SetAILevel(GhostAILevel aiLevel) { mGhostAILevel = aiLevel; }
    // The authored share; the one in force is the match's, which multiplies it by the win streak.
    float RunawayBloodAddPercent() const { return runawayBloodAddPercent; }
    float RuntimeRunawayBloodAddPercent() const { return runtime_runawayBloodAddPercent; }
    void SetRuntimeRunawayBloodAddPercent(float percent) { runtime_runawayBloodAddPercent = percent; }
    int RunawayBloodAddCount() const { return runawayBloodAddCount; }
    float RunConditionBloodPercent() const { return runConditionBloodPercent; }
    RoomController* TargetRoom() const;
    GhostSelfTarget* SelfTarget() const;
    // The look's clone, animated by a frame animator or a skeletal animation; null before a look.
    engine::GameObject* Visual() const;
    GhostBloodController* HeadDisplay() const;

protected:
    // The authored fields of every ghost, for the concrete ghosts' registrations.
    template <class C>
    static engine::ComponentTypeBuilder<C> RegisterBaseFields(engine::ComponentTypeBuilder<C> builder) {
        builder.Field("runawayBloodAddPercent", &BaseGhostController::runawayBloodAddPercent)
            .Field("runConditionBloodPercent", &BaseGhostController::runConditionBloodPercent)
            .Field("mGhostAILevel", &BaseGhostController::mGhostAILevel, EnumEntries<GhostAILevel>())
            .Field("SelfTarget", &BaseGhostController::m_selfTarget);
        return builder;
    }

    void Awake() override { OnCreated(); }
    void Update() override;
    virtual void OnCreated();
    virtual void OnStopMove() {}
    virtual void DoAttackSpeed();

    // The three steps of one blow, in this order; the caller applies the damage afterwards.
    void DoAttackBefore();
    engine::Routine CheckAttackEnd(std::function<void()> onComplete = {});
    void DoAttackAfter();
    // Waits out the freeze in force; a later freeze shortens or stretches what is left.
    engine::Routine CheckIsFreezy();
    void CheckSlow();
    void CheckDaoCi();
    void StopDaoCi();

    // Damage shared by both ghosts: false when it was ignored. Tells the room at low blood.
    bool TakeHurt(float hurt);
    bool CanLevelUp() const;
    // What every ghost's kill and death tell the match.
    void AnnounceKill(BaseCharactor& survivor);
    // Dead at 0 blood: the player's room that dealt the blow is credited, the ghost stops and
    // hides, and the match checks its end a moment later.
    void Die(RoomController* hurtingRoom);
    // The shock on one launcher: its effect, and the launcher stops for a while.
    void ShockLauncher(FlyWeaponPropObj& launcher);
    void PlayShockSound() const;
    DoorPropObj* TargetDoor() const;
    float DoorBloodPercent() const;

    // The head display.
    void SetBloodPercent(float percent);
    void SetExpBloodPercent(float percent);
    void SetGhostLevel(int newLevel);

    // Visual control.
    void PlayIdle();
    void PlayRun(float speed);
    void PlayAttack(float speed);
    void SetFlipX(float scaleX);
    void DoIdleAnime();
    void DoMoveAnime();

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
    int attackSpeedCycle = 0;
    int recordAttackCount = 0;
    bool isDeath = false;
    const GhostCharactorConfig* mGhostCharactorConfig = nullptr;  // owned by ConfigController
    GhostConfig mCurrentGhostConfig;
    GhostConfig mNextLevelGhostConfig;
    engine::Handle<engine::FrameAnimator> mAnimator;
    std::string idleName;
    std::string attackName;
    MatchInfo current_matchInfo;
    bool m_hasMatchInfo = false;
    engine::Handle<RoomController> targetRoom;
    engine::Handle<RoomController> lasttargetRoom;
    bool isNeedPlayMoveSound = false;
    bool isInMusicRange = false;
    std::vector<engine::Handle<RoomController>> mAllRoomControllers;
    engine::Vector3 ghostPos;
    std::vector<engine::Vector3> newGhostRecoverPosList;
    engine::Handle<GhostSelfTarget> m_selfTarget;
    engine::Handle<engine::SkeletonAnimation> mSkeletonAnime;
    engine::Handle<GhostBloodController> mGhostBloodController;
    bool isSkeletonAttackEnd = false;
    bool isDaoCiRunning = false;
    engine::RoutineId daociRoutine = 0;
    engine::Handle<engine::GameObject> trapTransformEff;  // the net shown on a trapped ghost

private:
    engine::Routine DoDaoCiHurt(engine::Handle<RoomController> room);
    engine::Routine EndCrazyLater(int seconds);
    void PlaySkeletonAnim(int track, const std::string& animName, float speed, bool loop,
                          std::function<void()> onComplete = {});
    void DestroyVisual();
    void BuildVisual();
    void InitGhostHeadUI();
    void PlayLevelUpSound() const;

    engine::Handle<engine::GameObject> m_visual;
    engine::RoutineId m_crazyRoutine = 0;
    // The next row exists in every table this ghost reads; only then can it level up.
    bool m_hasNextLevel = false;
    float m_attackAnimationSpeed = 0.0f;
};

}  // namespace hushvale
