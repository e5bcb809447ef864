#pragma once

#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/routines/Routine.h"
#include "game/ghosts/IGhostTarget.h"
#include "game/match/MatchInfo.h"
#include "game/world/IRoomCharactor.h"

namespace engine {
class ComponentRegistry;
class FrameAnimator;
class SkeletonAnimation;
class SpriteRenderer;
}  // namespace engine

namespace hushvale {

class RoomController;
struct CharactorConfig;

// A student of the dormitory: walks to a free room, goes to bed there and from then on is
// the purse its room's producers fill and building spends. A ghost target.
//
// The public operations below are what rooms, props, ghosts and the match call; the
// player's and the computer's survivors add their own steering.
class BaseCharactor : public engine::Component, public IRoomCharactor, public IGhostTarget {
public:
    static void Register(engine::ComponentRegistry& registry);

    static constexpr float kEarnSecond = 1.0f;  // one walking coin each
    static constexpr int kCharactorOrder = 15;  // TileLayer::Charactor

    // Binds the survivor to a roster place, rebuilds its look and revives it.
    void UpdateMatchInfo(const MatchInfo& info);
    // Refused when the room already has a survivor or its bed or door is not valid, and for a
    // dead survivor or one that holds a room already.
    bool AttachRoom(RoomController& room);
    // One coin a second for as long as the survivor has no room.
    void StartEarnCoin();
    void SetDeath();
    // Unbound and hidden, ready for the next match.
    virtual void Reset();

    void PlaySkeletonAnim(int track, std::string_view animName, float speed, bool isLoop);
    void PlayIdle();
    void PlayRun();
    // 1 faces right, -1 faces left.
    void SetFlipX(float scaleX);

    int Coin() const { return coin; }
    // A rise is added to the match's total as well; spending is not taken off it.
    void SetCoin(int value);
    int Power() const { return power; }
    void SetPower(int value) { power = value; }
    int TotalCoin() const { return totalCoin; }

    bool IsAttachRoom() const;
    RoomController* AttachRoomCtr() const;
    bool IsInDoor() const { return isInDoor; }
    bool HasMatchInfo() const { return m_hasMatchInfo; }
    const MatchInfo& CurrentMatchInfo() const { return current_matchInfo; }
    int CharactorID() const { return m_CharactorID; }
    int CharactorConfigID() const { return m_CharactorConfigID; }
    const std::string& CharactorName() const { return m_charactorName; }
    // Null until a roster place with a known look is bound.
    const CharactorConfig* RuntimeCharactorConfig() const { return mCharactorConfig; }
    bool IsKillGhost() const { return isKillGhost; }
    void SetKillGhost(bool killed) { isKillGhost = killed; }

    // IGhostTarget
    bool IsDeath() const override { return isDeath; }
    bool IsValid() const override;

    // IRoomCharactor
    bool IsMine() const override { return isMine; }
    int MatchCharactorID() const override { return m_CharactorID; }
    void SetInDoor(bool inDoor) override { isInDoor = inDoor; }
    engine::Component& AsComponent() override { return *this; }

protected:
    void Awake() override;
    void OnDestroy() override;

    bool isInDoor = false;
    MatchInfo current_matchInfo;
    bool m_hasMatchInfo = false;
    int m_CharactorID = 0;
    int m_CharactorConfigID = 0;
    std::string m_charactorName;
    engine::Handle<RoomController> m_roomCtr;
    bool isMine = false;
    int totalCoin = 0;
    int coin = 0;
    int power = 0;
    bool isDeath = false;
    bool isKillGhost = false;
    const CharactorConfig* mCharactorConfig = nullptr;  // owned by ConfigController for the run
    bool isDestroy = false;

private:
    void FindAnimations();
    void DestroyLook();
    void CloneLook(const std::string& templatePath);
    engine::Routine EarnCoin();

    engine::Handle<engine::SpriteRenderer> m_SpriteRender;
    engine::Handle<engine::FrameAnimator> mAnimator;
    engine::Handle<engine::SkeletonAnimation> mSkeletonAnime;
    std::string idleName;
    engine::RoutineId m_earnRoutine = 0;
};

}  // namespace hushvale
