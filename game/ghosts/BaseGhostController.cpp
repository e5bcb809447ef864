/*
 * Holds the state and steps that ghosts share: stats from the level tables, damage, freeze and
 * trap, barbs, berserk, death and the visual. A blow is split in three: DoAttackBefore picks the
 * speed and starts the animation, CheckAttackEnd waits for it, and DoAttackAfter counts the blow
 * towards the next level, where OnLevelUp reloads the stats through FetchGhostInfo. Timed effects
 * run as routines, so whoever stops a routine must also clear the flag and id it would have
 * cleared. The frame animator and the skeleton are both optional, and each step checks for them
 * separately.
 */
#include "game/ghosts/BaseGhostController.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "engine/anim/FrameAnimator.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/TrackEntry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/resources/Instantiator.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"
#include "engine/routines/Wait.h"
#include "framework/audio/QirMusicMgr.h"
#include "framework/core/RoutineCtr.h"
#include "game/data/ConfigController.h"
#include "game/data/GameSaveController.h"
#include "game/defence/FlyWeaponPropObj.h"
#include "game/ghosts/GhostBloodController.h"
#include "game/ghosts/GhostSelfTarget.h"
#include "game/match/GameMain.h"
#include "game/match/GameResponse.h"
#include "game/presentation/GameEffController.h"
#include "game/survivors/BaseCharactor.h"
#include "game/survivors/CloneName.h"
#include "game/world/DoorPropObj.h"
#include "game/world/RoomController.h"

namespace hushvale {
namespace {

constexpr std::string_view kLevelUpSound = "猛鬼升级";
constexpr std::string_view kAttackSound = "鬼攻击声";
constexpr std::string_view kCrazyName = "猎梦者狂暴";  // the effect and its sound
constexpr std::string_view kTrapNetEffect = "诱捕大网";
constexpr std::string_view kKillSound = "猎梦者杀人";
constexpr std::string_view kShockName = "猎梦者震撼";  // the effect and its sound
constexpr std::string_view kAttackStateSuffix = "attack";
constexpr std::string_view kIdleAnimation = "idle";
constexpr std::string_view kRunAnimation = "run";
constexpr std::string_view kAttackAnimation = "attack";
constexpr float kIdleAnimatorSpeed = 3.0f;
constexpr float kSkeletonRunSpeed = 2.0f;
constexpr float kOneSecond = 1.0f;

float Fraction(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

void PlaySound(std::string_view clip) {
    if (auto* music = framework::QirMusicMgr::Instance()) music->PlaySound2D(clip);
}

}  // namespace

void BaseGhostController::OnCreated() {
    attackFactor = 1;
    runawayBloodAddCount = 0;
    // FetchGhostInfo reads this runtime copy, so the configured percent itself stays untouched.
    runtime_runawayBloodAddPercent = runawayBloodAddPercent;
    if (GhostSelfTarget* self = m_selfTarget.Get()) self->SetAttachGhost(this);
}

RoomController* BaseGhostController::TargetRoom() const {
    return targetRoom.Get();
}

GhostSelfTarget* BaseGhostController::SelfTarget() const {
    return m_selfTarget.Get();
}

engine::GameObject* BaseGhostController::Visual() const {
    return m_visual.Get();
}

GhostBloodController* BaseGhostController::HeadDisplay() const {
    return mGhostBloodController.Get();
}

void BaseGhostController::SetBloodPercent(float percent) {
    // Only the shown value is clamped; blood itself may lie outside the range.
    if (GhostBloodController* head = mGhostBloodController.Get()) head->SetBloodPercent(Fraction(percent));
}

void BaseGhostController::SetExpBloodPercent(float percent) {
    if (GhostBloodController* head = mGhostBloodController.Get()) head->SetExpBloodPercent(Fraction(percent));
}

void BaseGhostController::SetGhostLevel(int newLevel) {
    if (GhostBloodController* head = mGhostBloodController.Get()) head->SetGhostLevel(newLevel);
}

// Null when there is no target room or its door object is not a DoorPropObj, so callers have to
// check.
DoorPropObj* BaseGhostController::TargetDoor() const {
    RoomController* room = targetRoom.Get();
    return room ? dynamic_cast<DoorPropObj*>(room->DoorObj()) : nullptr;
}

float BaseGhostController::DoorBloodPercent() const {
    const DoorPropObj* door = TargetDoor();
    // A missing door reads the same as one with no blood left.
    return door ? Fraction(door->BloodPercent()) : 0.0f;
}

// Damage and status

void BaseGhostController::OnAttack(RoomController* hurtingRoom, float hurt) {
    OnHurt(hurtingRoom, hurt);
}

// Returns whether the hit was accepted, not whether blood was lost: a super ghost keeps its blood
// and still yields true. Blood may be zero or less on return, and Die is not called from here.
bool BaseGhostController::TakeHurt(float hurt) {
    if (hurt <= 0.0f || isDeath) return false;
    if (!isSuper) blood -= hurt;
    // Reported on each accepted hit at or below the threshold, not just on the one that crosses
    // it.
    if (BloodPercent() <= kBloodDangerPercent && m_selfTarget) {
        if (RoomController* room = targetRoom.Get()) room->OnGhostBloodDanger(*m_selfTarget);
    }
    // A hit that empties the blood leaves the bar at its former value.
    if (blood > 0.0f) SetBloodPercent(BloodPercent());
    return true;
}

// Only sets the state and stops the movement; the time is counted down by CheckIsFreezy, which
// must be run for the freeze to end.
void BaseGhostController::OnFreezySkillAttack(int second) {
    freezySecond = second;
    isFreezy = true;
    OnStopMove();
}

void BaseGhostController::OnTrapSkillAttack(int second) {
    // A trap holds whatever resists a freeze.
    BaseGhostController::OnFreezySkillAttack(second);
    isTrapSelf = true;
    GameEffController* effects = GameEffController::Instance();
    engine::Transform* net = effects ? effects->PlayStaticEff(kTrapNetEffect, transform().position(), kTrapNetSeconds)
                                     : nullptr;
    // Without an effect the trap holds all the same, and only the net is not seen.
    trapTransformEff = net ? &net->gameObject() : nullptr;
}

void BaseGhostController::Update() {
    // The net follows the trapped ghost; once free, the effect is the pool's again.
    if (!isTrapSelf) {
        trapTransformEff = nullptr;
        return;
    }
    if (engine::GameObject* net = trapTransformEff.Get()) net->transform().SetPosition(transform().position());
}

// The seconds already waited are kept when the length changes: if a new freeze of 3 lands after 2
// seconds of waiting, the ghost is free 1 second later.
engine::Routine BaseGhostController::CheckIsFreezy() {
    if (!isFreezy) co_return;
    // freezySecond is read at every step: a freeze that lands meanwhile replaces the length.
    for (int waited = 0; waited < freezySecond; ++waited) co_yield engine::Wait::Seconds(kOneSecond);
    // A trap ends together with its freeze, and clearing this flag lets Update release the net.
    isTrapSelf = false;
    isFreezy = false;
}

void BaseGhostController::CheckSlow() {
    // With no door to ask, the last known value stays.
    if (const DoorPropObj* door = TargetDoor()) isAttackSlow = door->IsSlow();
}

// Starts the barbs routine at most once. The flag stays set until StopDaoCi, Die or Reset clears
// it, so StopDaoCi has to come before the barbs of another door can start.
void BaseGhostController::CheckDaoCi() {
    if (isDaoCiRunning) return;
    const DoorPropObj* door = TargetDoor();
    if (!door || !door->IsAntiHurt()) return;
    // The routine gets its own handle to the room, so it stays with this door even if targetRoom
    // changes later.
    daociRoutine = StartRoutine(DoDaoCiHurt(targetRoom));
    isDaoCiRunning = daociRoutine != 0;
}

engine::Routine BaseGhostController::DoDaoCiHurt(engine::Handle<RoomController> room) {
    // Looks up room and door afresh at each call, as either may vanish or fall during a wait.
    auto doorStands = [&room] {
        const RoomController* alive = room.Get();
        const RoomPropsObj* door = alive ? alive->DoorObj() : nullptr;
        return door && !door->IsDeath();
    };
    while (doorStands()) {
        co_yield engine::Wait::Seconds(kOneSecond);
        // Truncated: a ghost below 100 blood takes nothing from barbs.
        const float hurt = std::trunc(totalBlood * kBarbsFractionPerSecond);
        // The door is checked again because it may have fallen during the second just waited.
        if (totalBlood > 0.0f && doorStands()) OnAttack(room.Get(), hurt);
    }
}

void BaseGhostController::StopDaoCi() {
    // An id of 0 means that no routine was started.
    if (daociRoutine != 0) StopRoutine(daociRoutine);
    daociRoutine = 0;
    isDaoCiRunning = false;
}

// Kills and death

void BaseGhostController::AnnounceKill(BaseCharactor& survivor) {
    // Recorded before the death is announced, so listeners to the events below already find who
    // was killed last.
    if (GameMain* main = GameMain::Instance()) main->lastKillPeople = survivor.CurrentMatchInfo();
    survivor.SetDeath();
    GameResponse::OnCharactorDeath.Raise(&survivor, survivor.CharactorID());
    GameResponse::OnGameEvent.Raise(GameEvent::GhostKillPeople);
    PlaySound(kKillSound);
}

void BaseGhostController::Die(RoomController* hurtingRoom) {
    const GameMain* main = GameMain::Instance();
    BaseCharactor* mine = main ? main->MineManCharactor() : nullptr;
    // The kill is credited to the player's survivor only if the hurting room is the one that
    // survivor is attached to; with another room or none the ghost still dies, without credit.
    if (hurtingRoom && mine && mine->AttachRoomCtr() == hurtingRoom) {
        mine->SetKillGhost(true);
        if (GameSaveController* save = GameSaveController::Instance())
            save->GData().AddLifeStoryRecord(StoryType::杀鬼总数, 1);
    }
    // State is settled and the object switched off before the events go out, so listeners meet a
    // ghost that is already dead.
    isDeath = true;
    blood = 0.0f;
    // Stopped routines never reach their last lines, so the ids and the barbs flag are cleared by
    // hand.
    StopAllRoutines();
    daociRoutine = 0;
    m_crazyRoutine = 0;
    isDaoCiRunning = false;
    gameObject().SetActive(false);
    GameResponse::OnGameEvent.Raise(GameEvent::GhostDefeated);
    GameResponse::OnGhostDeath.Raise(m_CharactorID);
    // The delayed action captures nothing of this ghost and looks the match up again, since either
    // may be gone by then.
    framework::RoutineCtr::DelayDoAction(kGameEndCheckDelay, [] {
        if (GameMain* match = GameMain::Instance()) match->CheckGameEnd();
    });
}

// Plays the effect but not the sound, which PlayShockSound does, so that several launchers can be
// shocked with one sound.
void BaseGhostController::ShockLauncher(FlyWeaponPropObj& launcher) {
    if (GameEffController* effects = GameEffController::Instance())
        effects->PlayEff(kShockName, launcher.transform().position(), kShockEffectSeconds);
    launcher.OnShockSkillAttack();
}

void BaseGhostController::PlayShockSound() const {
    PlaySound(kShockName);
}

// Tables and levels

void BaseGhostController::FetchGhostInfo() {
    const ConfigController* config = ConfigController::Instance();
    // Without the tables, or without a row for this level further down, the former stats stay in
    // force.
    if (!config) return;
    const bool manControl = GameMain::Instance() && GameMain::Instance()->IsManControl();
    // In a man-controlled match the current row comes from the Level2Man table, whatever the
    // ghost's own AI level.
    const GhostAILevel currentTable = manControl ? GhostAILevel::Level2Man : mGhostAILevel;
    const GhostConfig* current = config->GetGhostBattleConfig(level, currentTable);
    if (!current) {
        engine::Log::Error(gameObject().name() + ": no ghost row for level " + std::to_string(level));
        return;
    }
    mCurrentGhostConfig = *current;
    // The next row is read from the ghost's own table even in a man-controlled match. If there is
    // none, the row fetched earlier is kept.
    const GhostConfig* next = config->GetGhostBattleConfig(level + 1, mGhostAILevel);
    if (next) mNextLevelGhostConfig = *next;
    // A level-up needs the next row in both tables, since OnLevelUp will fetch its stats from
    // currentTable.
    m_hasNextLevel = next && config->GetGhostBattleConfig(level + 1, currentTable);
    if (manControl) {
        attack = current->attack;
        blood = current->blood;
    } else {
        attack = current->attack * kGhostModeAttackFactor;
        // Part of the next level's blood is added on top of the current row's, so changing one row
        // also affects the level before it.
        blood = current->blood + mNextLevelGhostConfig.blood * kGhostModeNextBloodShare;
    }
    attackSpeed = current->attackSpeed;
    // The bonus grows with the count and does not compound: at a percent of 0.1 and a count of 2,
    // a blood of 200 becomes 200 + 0.1 * 200 * 2 = 240.
    blood += runtime_runawayBloodAddPercent * blood * static_cast<float>(runawayBloodAddCount);
    // The raised amount becomes the new full value, so each successful fetch also heals the ghost
    // completely.
    totalBlood = blood;
}

bool BaseGhostController::CanLevelUp() const {
    return m_hasNextLevel;
}

// Sets any level, without asking CanLevelUp; LevelUp and DoAttackAfter ask first. Level 1 takes
// the same path as a starting level.
void BaseGhostController::OnLevelUp(int newLevel) {
    SetExpBloodPercent(0.0f);
    level = newLevel;
    FetchGhostInfo();
    // Blows start again from zero at each level, with no surplus carried over.
    recordAttackCount = 0;
    SetGhostLevel(level);
    // Reaching level 1 is a start and not an upgrade, so it raises no event.
    if (level < 2) return;
    GameResponse::OnGhostUpGradeEvent.Raise(level);
    SetBloodPercent(BloodPercent());
}

// Skips the count of blows, but still stops at the last row of the table.
void BaseGhostController::LevelUp() {
    if (!CanLevelUp()) return;
    OnLevelUp(level + 1);
    PlayLevelUpSound();
}

void BaseGhostController::PlayLevelUpSound() const {
    PlaySound(kLevelUpSound);
}

void BaseGhostController::FullBlood() {
    blood = totalBlood;
    SetBloodPercent(1.0f);
}

// One blow

void BaseGhostController::DoAttackSpeed() {
    // Worked out from attackSpeed each time, so the berserk and slow factors cannot pile up from
    // blow to blow.
    runtime_attackSpeed = attackSpeed * (isCrazyState ? kCrazySpeedFactor : 1.0f);
}

void BaseGhostController::DoAttackBefore() {
    DoAttackSpeed();
    // Has to follow DoAttackSpeed, which overwrites runtime_attackSpeed.
    if (isAttackSlow) runtime_attackSpeed *= kSlowDoorSpeedFactor;
    // Keeps the index within the table even if the field was set out of range.
    attackSpeedCycle = std::clamp(attackSpeedCycle, 0, kAttackSpeedCycleLength - 1);
    // The cycle entry is a relative change: at speed 2 an entry of 0.25 gives 2.5. The lower bound
    // matters because CheckAttackEnd waits for an animation played at this speed to finish.
    const float speed = std::max(
        runtime_attackSpeed + runtime_attackSpeed * kAttackSpeedCycleList[attackSpeedCycle], kMinAttackAnimationSpeed);
    m_attackAnimationSpeed = speed;
    if (engine::FrameAnimator* animator = mAnimator.Get()) {
        animator->SetSpeed(speed);
        animator->Play(attackName, 0.0f);
    }
    if (mSkeletonAnime) PlayAttack(speed);
    // The next blow takes the next entry, and after the last one the cycle begins again at 0.
    attackSpeedCycle = (attackSpeedCycle + 1) % kAttackSpeedCycleLength;
}

// Waits for whichever animations exist and then calls onComplete. Without any, the blow lasts just
// the one frame. With both, the waits follow each other, so the slower animation decides.
engine::Routine BaseGhostController::CheckAttackEnd(std::function<void()> onComplete) {
    // A blow takes at least a frame, so no loop of blows can run without time passing.
    co_yield engine::Wait::NextFrame();
    if (mAnimator) {
        engine::Handle<engine::FrameAnimator> animator = mAnimator;
        const std::string state = attackName;
        // The attack state must be entered first, or the normalizedTime of the state before it
        // could end the blow at once. A destroyed animator also ends the wait, so the routine
        // cannot hang on it.
        engine::Wait entered = engine::Wait::Until([animator, state] {
            return !animator || animator->IsName(state);
        });
        co_yield std::move(entered);
        engine::Wait ended = engine::Wait::Until([animator] { return !animator || animator->normalizedTime() >= 1.0f; });
        co_yield std::move(ended);
    }
    if (mSkeletonAnime) {
        engine::Handle<engine::SkeletonAnimation> skeleton = mSkeletonAnime;
        // The flag is set by the completion callback from PlayAttack; a skeleton destroyed
        // meanwhile would never send it, hence the check on the handle.
        engine::Wait ended = engine::Wait::Until([this, skeleton] { return !skeleton || isSkeletonAttackEnd; });
        co_yield std::move(ended);
    }
    if (onComplete) onComplete();
}

// Call once per finished blow, as each call adds one to the count that leads to the next level.
void BaseGhostController::DoAttackAfter() {
    ++recordAttackCount;
    if (!CanLevelUp()) {
        // The table's last row: the ghost stays, its experience shown full.
        SetExpBloodPercent(1.0f);
    } else {
        const int needed = mNextLevelGhostConfig.attck2Uplevel;
        // With 10 blows needed, the fourth shows 0.4. A need of zero or less shows a full bar and,
        // by the check below, levels up on this blow.
        SetExpBloodPercent(needed > 0 ? static_cast<float>(recordAttackCount) / static_cast<float>(needed) : 1.0f);
        if (recordAttackCount >= needed) {
            // Also empties the experience bar just filled and resets the count.
            OnLevelUp(level + 1);
            PlayLevelUpSound();
        }
    }
    // The range limits only the attack sound; the level-up sound plays regardless.
    if (isInMusicRange) PlaySound(kAttackSound);
}

// Berserk

void BaseGhostController::FreeCrazySkill() {
    isCrazyState = true;
    if (GameEffController* effects = GameEffController::Instance()) effects->PlayEff(kCrazyName, transform().position(), 0);
    PlaySound(kCrazyName);
    // A berserk set off during another restarts the time; otherwise the older routine would end
    // the new one early.
    if (m_crazyRoutine != 0) StopRoutine(m_crazyRoutine);
    m_crazyRoutine = StartRoutine(EndCrazyLater(level >= kCrazyLongFromLevel ? kCrazyLongSeconds : kCrazyShortSeconds));
    if (RoomController* room = targetRoom.Get(); room && m_selfTarget) room->OnGhostSkillTrigger(*m_selfTarget);
}

// Counts whole seconds, and unlike a freeze its length is fixed when the routine starts.
engine::Routine BaseGhostController::EndCrazyLater(int seconds) {
    for (int waited = 0; waited < seconds; ++waited) co_yield engine::Wait::Seconds(kOneSecond);
    isCrazyState = false;
    // Forgets the id, so the next FreeCrazySkill does not try to stop a finished routine.
    m_crazyRoutine = 0;
}

// Roster and visual

void BaseGhostController::UpdateMatchInfo(const MatchInfo& info) {
    current_matchInfo = info;
    m_hasMatchInfo = true;
    m_CharactorID = info.CharactorID;
    isMine = info.isMine;
    // The old look goes first, so it is gone even if the new config turns out to be missing.
    DestroyVisual();
    const ConfigController* config = ConfigController::Instance();
    mGhostCharactorConfig = config ? config->GetGhostCharactor(info.Charactor_ConfigID) : nullptr;
    // A missing config is logged and leaves the ghost without a visual, but the roster data and
    // the head display are still set up.
    if (mGhostCharactorConfig)
        BuildVisual();
    else
        engine::Log::Error(gameObject().name() + ": no ghost look " + std::to_string(info.Charactor_ConfigID));
    // Comes after BuildVisual because the head display is searched for among the children, which
    // the new look may have just joined.
    InitGhostHeadUI();
}

void BaseGhostController::InitGhostHeadUI() {
    mGhostBloodController = gameObject().GetComponentInChildren<GhostBloodController>(true);
    GhostBloodController* head = mGhostBloodController.Get();
    if (!head) return;
    const GameMain* main = GameMain::Instance();
    // The experience bar is asked for only in the endless level of ghost mode.
    const bool showExperience =
        main && main->mGameType == GameType::GhostMode && main->mLevelType == LevelType::Endless;
    head->Init(level, showExperience);
}

void BaseGhostController::DestroyVisual() {
    if (engine::GameObject* visual = m_visual.Get()) scene().Destroy(*visual);
    // Handles and state names are cleared together, so nothing can play a state of the old look on
    // the next one.
    m_visual = nullptr;
    mAnimator = nullptr;
    mSkeletonAnime = nullptr;
    idleName.clear();
    attackName.clear();
}

void BaseGhostController::BuildVisual() {
    const std::string& path = mGhostCharactorConfig->animator;
    if (path.empty()) return;  // a ghost without a look attacks without animation
    // A failed load is logged and leaves the handles empty, which the animation methods take as
    // nothing to play.
    const auto found = engine::Resources::For(engine()).Load<engine::Template>(path);
    if (!found) {
        engine::Log::Error(gameObject().name() + ": no ghost look template '" + path + "'");
        return;
    }
    engine::GameObject* copy = engine::Instantiator::Instantiate(*found, scene(), {.parent = &transform()});
    copy->transform().SetLocalPosition({});
    m_visual = copy;
    if (auto* animator = copy->GetComponent<engine::FrameAnimator>()) {
        mAnimator = animator;
        // State names come from the object's name without its clone suffix: a template named
        // ghost1 has to offer the states ghost1 and ghost1attack.
        idleName = WithoutCloneSuffix(copy->name());
        attackName = idleName + std::string(kAttackStateSuffix);
        animator->Play(idleName);
    }
    // Searched from the ghost's own object, not from the copy, so a skeleton elsewhere beneath the
    // ghost is found too.
    mSkeletonAnime = gameObject().GetComponentInChildren<engine::SkeletonAnimation>(true);
    if (mSkeletonAnime) PlayIdle();
}

void BaseGhostController::PlaySkeletonAnim(int track, const std::string& animName, float speed, bool loop,
                                           std::function<void()> onComplete) {
    engine::SkeletonAnimation* skeleton = mSkeletonAnime.Get();
    if (!skeleton) return;
    engine::TrackEntry& entry = skeleton->animationState().SetAnimation(track, animName, loop);
    // For a looping animation the callback is ignored, so pass one only with loop set to false.
    if (!loop && onComplete) {
        // One pass: the entry completes once, and dies with its track.
        entry.onComplete().Subscribe(*this, [done = std::move(onComplete)](engine::TrackEntry&) { done(); });
    }
    // The scale belongs to the whole animation state, not to this entry, so it affects other
    // tracks as well and lasts until the next call.
    skeleton->animationState().SetTimeScale(speed);
}

void BaseGhostController::PlayIdle() {
    PlaySkeletonAnim(0, std::string(kIdleAnimation), 1.0f, true);
}

void BaseGhostController::PlayRun(float speed) {
    PlaySkeletonAnim(0, std::string(kRunAnimation), speed, true);
}

void BaseGhostController::PlayAttack(float speed) {
    // Reset before the animation starts, so CheckAttackEnd cannot take the end of the former blow
    // for this one's.
    isSkeletonAttackEnd = false;
    PlaySkeletonAnim(0, std::string(kAttackAnimation), speed, false, [this] { isSkeletonAttackEnd = true; });
}

void BaseGhostController::SetFlipX(float scaleX) {
    if (engine::SkeletonAnimation* skeleton = mSkeletonAnime.Get()) skeleton->skeleton().SetScaleX(scaleX);
}

void BaseGhostController::DoIdleAnime() {
    if (engine::FrameAnimator* animator = mAnimator.Get()) {
        animator->SetSpeed(kIdleAnimatorSpeed);
        animator->Play(idleName, 0.0f);
    }
    if (mSkeletonAnime) PlayIdle();
}

void BaseGhostController::DoMoveAnime() {
    if (engine::FrameAnimator* animator = mAnimator.Get()) {
        animator->SetSpeed(kIdleAnimatorSpeed);
        // The frame animator plays its idle state for movement too; only the skeleton has a
        // separate run.
        animator->Play(idleName, 0.0f);
    }
    if (mSkeletonAnime) PlayRun(kSkeletonRunSpeed);
}

// Lifecycle

void BaseGhostController::MakeActive(const std::vector<RoomController*>&, engine::Vector3,
                                     const std::vector<engine::Transform*>&) {}

// The base does nothing here, so a ghost that needs stopping has to override it.
void BaseGhostController::ForceStop() {}

// Returns the ghost to an inactive level 1 state for another match. Attack, blood and the visual
// stay as they are until FetchGhostInfo and UpdateMatchInfo replace them.
void BaseGhostController::Reset() {
    // Stopping comes first; the freeze and berserk routines would have cleared their flags at
    // their end, so the lines below do it for them.
    StopAllRoutines();
    daociRoutine = 0;
    m_crazyRoutine = 0;
    isFreezy = false;
    isTrapSelf = false;
    isAttackSlow = false;
    isCrazyState = false;
    isDaoCiRunning = false;
    isDeath = false;
    runawayBloodAddCount = 0;
    lasttargetRoom = nullptr;
    current_matchInfo.Clear();
    m_hasMatchInfo = false;
    level = 1;
    gameObject().SetActive(false);
}

}  // namespace hushvale
