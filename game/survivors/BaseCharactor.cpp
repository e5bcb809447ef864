/*
 * Keeps a survivor's state through a match: its roster place, look, room, coins and death.
 * UpdateMatchInfo binds the place and swaps the look, StartEarnCoin pays for the walk, and
 * AttachRoom ends that pay by setting the room the earning routine watches. SetDeath takes the
 * survivor out of play, and Reset clears it for another match. The look may be frame or skeleton
 * animation; both are found among the children and either may be absent.
 */
#include "game/survivors/BaseCharactor.h"

#include "engine/anim/FrameAnimator.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/Instantiator.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"
#include "engine/routines/Wait.h"
#include "game/data/CharactorConfig.h"
#include "game/data/ConfigController.h"
#include "game/match/GameResponse.h"
#include "game/survivors/AICharactor.h"
#include "game/survivors/CloneName.h"
#include "game/survivors/KeyboardMoveInput.h"
#include "game/survivors/MainCharactorController.h"
#include "game/world/RoomController.h"
#include "game/world/RoomPropsObj.h"

namespace hushvale {
namespace {

constexpr std::string_view kIdleAnim = "idle";
constexpr std::string_view kRunAnim = "run";
constexpr float kIdleSpeed = 1.0f;
constexpr float kRunSpeed = 2.0f;

bool IsValidProp(const RoomPropsObj* prop) {
    return prop && prop->IsValid();
}

}  // namespace

// Both kinds of survivor and the key steering of the player's.
void BaseCharactor::Register(engine::ComponentRegistry& registry) {
    AICharactor::Register(registry);
    MainCharactorController::Register(registry);
    KeyboardMoveInput::Register(registry);
}

void BaseCharactor::Awake() {
    if (auto* sprite = GetComponent<engine::SpriteRenderer>()) {
        m_SpriteRender = sprite;
        // A first name, which UpdateMatchInfo replaces once a known look is bound.
        if (sprite->sprite()) m_charactorName = sprite->sprite()->name;
    }
    FindAnimations();
    if (auto* group = GetComponent<engine::SortingGroup>()) group->SetSortingOrder(kCharactorOrder);
}

void BaseCharactor::OnDestroy() {
    isDestroy = true;
}

void BaseCharactor::FindAnimations() {
    mAnimator = gameObject().GetComponentInChildren<engine::FrameAnimator>(true);
    if (engine::FrameAnimator* animator = mAnimator.Get()) {
        // The animation to play is named after the animator's object, so the suffix a cloned
        // object carries has to come off first.
        idleName = WithoutCloneSuffix(animator->gameObject().name());
        animator->Play(idleName);
    }
    mSkeletonAnime = gameObject().GetComponentInChildren<engine::SkeletonAnimation>(true);
    if (mSkeletonAnime) PlayIdle();
}

void BaseCharactor::UpdateMatchInfo(const MatchInfo& info) {
    // Only the flag is cleared. IsValid also wants an active object, and SetDeath and Reset both
    // switch it off.
    isDeath = false;
    current_matchInfo = info;
    m_hasMatchInfo = true;
    m_CharactorID = info.CharactorID;
    m_CharactorConfigID = info.Charactor_ConfigID;
    // The old look goes before the new one is looked up, so an unknown ID leaves the survivor
    // without a look rather than with the previous one.
    DestroyLook();
    mCharactorConfig = ConfigController::Instance()->GetCharactor(info.Charactor_ConfigID);
    if (!mCharactorConfig) {
        engine::Log::Warning(gameObject().name() + ": no survivor look " +
                             std::to_string(info.Charactor_ConfigID));
        return;
    }
    m_charactorName = mCharactorConfig->uiSprite.name;
    CloneLook(mCharactorConfig->animator);
    FindAnimations();
}

// The look is a child; an animation on the survivor's own object is part of the survivor.
void BaseCharactor::DestroyLook() {
    const auto destroyChild = [this](engine::Component* animation) {
        if (animation && &animation->gameObject() != &gameObject()) scene().Destroy(animation->gameObject());
    };
    destroyChild(mAnimator.Get());
    destroyChild(mSkeletonAnime.Get());
    // Cleared even if no new look follows, so later animation calls find nothing to play on.
    mAnimator = nullptr;
    mSkeletonAnime = nullptr;
}

void BaseCharactor::CloneLook(const std::string& templatePath) {
    const auto look = templatePath.empty()
                          ? nullptr
                          : engine::Resources::For(engine()).Load<engine::Template>(templatePath);
    if (!look) {
        engine::Log::Warning(gameObject().name() + ": no look template '" + templatePath + "'");
        return;
    }
    engine::GameObject* copy = engine::Instantiator::Instantiate(*look, scene(), {.parent = &transform()});
    // Puts the look exactly on the survivor, whatever offset its template was saved with.
    copy->transform().SetLocalPosition({0.0f, 0.0f, 0.0f});
}

bool BaseCharactor::AttachRoom(RoomController& room) {
    if (isDeath || IsAttachRoom() || room.isHasAttahCharactor() || !IsValidProp(room.BedProp()) ||
        !IsValidProp(room.DoorObj())) {
        return false;
    }
    // Set before registering, so anything the room does in that call already sees the survivor as
    // attached.
    m_roomCtr = &room;
    room.RegisterCharactor(*this);
    return true;
}

void BaseCharactor::StartEarnCoin() {
    // Stops the earlier loop first; two of them would pay two coins a second.
    StopRoutine(m_earnRoutine);
    m_earnRoutine = StartRoutine(EarnCoin());
}

// The room is asked before and after every wait, so no walking coin follows lying down.
engine::Routine BaseCharactor::EarnCoin() {
    while (!IsAttachRoom()) {
        // The wait comes before the coin: a survivor that gets its room after 2.5 s has earned 2
        // coins.
        co_yield engine::Wait::Seconds(kEarnSecond);
        if (IsAttachRoom()) break;
        // Goes through SetCoin so that the match total rises as well.
        SetCoin(coin + 1);
        // The match screen shows the walk's coins as they come, not once in bed.
        if (isMine) GameResponse::OnGameCoinChange.Raise(coin, power);
    }
}

void BaseCharactor::SetDeath() {
    isDeath = true;
    gameObject().SetActive(false);
    // The room link is kept on death; Reset is what drops it.
    if (RoomController* room = AttachRoomCtr(); room && isMine) room->HideAllLevelPlace();
}

void BaseCharactor::Reset() {
    current_matchInfo = MatchInfo{};
    m_hasMatchInfo = false;
    isKillGhost = false;
    // Set directly, because SetCoin(0) would leave the total as it was.
    totalCoin = coin = power = 0;
    isInDoor = false;
    // A survivor reused for the next match must not keep the room of the last one.
    m_roomCtr = nullptr;
    // The earning loop must stop here: with the room just cleared it would otherwise go on paying.
    StopAllRoutines();
    m_earnRoutine = 0;
    gameObject().SetActive(false);
    if (isMine) GameResponse::OnGameCoinChange.Raise(0, 0);
}

void BaseCharactor::PlaySkeletonAnim(int track, std::string_view animName, float speed, bool isLoop) {
    engine::SkeletonAnimation* skeleton = mSkeletonAnime.Get();
    // A survivor with only frame animation has no skeleton, and the call does nothing.
    if (!skeleton) return;
    skeleton->animationState().SetAnimation(track, animName, isLoop).SetTimeScale(speed);
}

void BaseCharactor::PlayIdle() {
    PlaySkeletonAnim(0, kIdleAnim, kIdleSpeed, true);
}

void BaseCharactor::PlayRun() {
    PlaySkeletonAnim(0, kRunAnim, kRunSpeed, true);
}

void BaseCharactor::SetFlipX(float scaleX) {
    if (engine::SkeletonAnimation* skeleton = mSkeletonAnime.Get()) skeleton->skeleton().SetScaleX(scaleX);
}

void BaseCharactor::SetCoin(int value) {
    // From 10 coins, a set to 15 adds 5 to the total; spending down to 5 leaves it alone, and a
    // later rise to 8 adds 3 more.
    if (value > coin) totalCoin += value - coin;
    coin = value;
}

bool BaseCharactor::IsAttachRoom() const {
    return m_roomCtr.Get() != nullptr;
}

RoomController* BaseCharactor::AttachRoomCtr() const {
    return m_roomCtr.Get();
}

bool BaseCharactor::IsValid() const {
    // activeInHierarchy also fails when a parent object is switched off, so hiding a parent makes
    // the survivor invalid too.
    return !isDeath && !isDestroy && !IsDestroyed() && gameObject().activeInHierarchy();
}

}  // namespace hushvale
