#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "game/match/GameEnums.h"

namespace hushvale {

class BaseCharactor;
class RoomController;
class RoomPropsObj;
class UpLevelPlaceObj;
struct GhostBufferObj;
enum class GhostSkill : int;
struct GhostGameResult;
struct ManGameResult;
struct MatchInfo;
struct TutorialTaskConfig;

// The game-wide notification hub: the match, rooms, ghosts and screens talk through
// these slots without holding references to each other. Main thread only; handlers
// run synchronously in subscription order. Components subscribe with themselves as
// owner, so a destroyed listener is never called.
class GameResponse final {
public:
    GameResponse() = delete;

    static inline engine::Event<> OnWatchAd2StartOnlineGame;
    static inline engine::Event<> OnWatchAd2StartGhostGame;
    static inline engine::Event<> OnBeforeStartGame;
    static inline engine::Event<> OnAfterStartGame;
    // true: the player's side won.
    static inline engine::Event<bool> OnGameOver;
    static inline engine::Event<> OnGameExit;
    static inline engine::Event<> OnGameExitFast;
    static inline engine::Event<const ManGameResult&> OnCalculateAward_Man;
    static inline engine::Event<const GhostGameResult&> OnCalculateAward_Ghost;
    static inline engine::Event<int, RoomController*> OnRoomRegister;
    static inline engine::Event<BaseCharactor*, int> OnCharactorDeath;
    static inline engine::Event<GameEvent> OnGameEvent;
    static inline engine::Event<int> OnGhostUpGradeEvent;
    static inline engine::Event<> OnMainCharactorAttachRoom;
    static inline engine::Event<> OnBuildOrUpgradeFinished;
    static inline engine::Event<> OnGhostMoveOut;
    static inline engine::Event<int> OnGhostDeath;
    static inline engine::Event<const std::vector<MatchInfo>&, const std::vector<MatchInfo>&> OnSetSmallHead;
    static inline engine::Event<RoomController*, UpLevelPlaceObj*> OnBuildPropOnUpLevelPlace;
    static inline engine::Event<RoomController*, UpLevelPlaceObj*> OnUpGradePropOnUpLevelPlace;
    static inline engine::Event<> OnClickBG;
    // A unit joystick direction.
    static inline engine::Event<float, float> OnUserMove;
    static inline engine::Event<> OnUserBeginMove;
    static inline engine::Event<> OnUserEndMove;
    static inline engine::Event<RoomPropsObj*> OnPropLevelUp;
    // The player's match coins and electricity.
    static inline engine::Event<int, int> OnGameCoinChange;
    // The saved special-coin and ghost-coin balances.
    static inline engine::Event<int, int> OnUserCoinChange;
    static inline engine::Event<> OnUserClickRepair;
    static inline engine::Event<bool> OnTutorialTaskNeedShow;
    static inline engine::Event<const TutorialTaskConfig&> OnCurrentTutorialShow;
    static inline engine::Event<> OnUserTutorialFinished;
    static inline engine::Event<> OnUserAllTutorialFinished;
    static inline engine::Event<> OnUserClickGotTutorialAward;
    static inline engine::Event<int> OnUserGotTutorialAwardSucceed;
    static inline engine::Event<const std::vector<GhostBufferObj>&> OnTriggerGhostGraveObj;
    // The player's ghost fired a skill; its cooldown in seconds of game time follows.
    static inline engine::Event<GhostSkill, float> OnGhostSkillUsed;
    // The player's ghost's equipment bar changed.
    static inline engine::Event<> OnGhostEquipmentChange;
    static inline engine::Event<bool> OnUserInPauseUI;

    // Drops every subscriber, for a fresh run in the same process.
    static void ClearAll();
};

}  // namespace hushvale
