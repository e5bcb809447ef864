/*
 * Empties the game-wide event slots in one call, so that no subscription made in an earlier run is
 * still called in the next one.
 */
#include "game/match/GameResponse.h"

namespace hushvale {

// The slots are static, so they outlive scenes and matches and keep their subscribers until
// cleared. The list is kept by hand: a slot added to the header needs its own line here, or its
// old handlers stay subscribed. Listeners that live on must subscribe again afterwards.
void GameResponse::ClearAll() {
    OnWatchAd2StartOnlineGame.Clear();
    OnWatchAd2StartGhostGame.Clear();
    OnBeforeStartGame.Clear();
    OnAfterStartGame.Clear();
    OnGameOver.Clear();
    OnGameExit.Clear();
    OnGameExitFast.Clear();
    OnCalculateAward_Man.Clear();
    OnCalculateAward_Ghost.Clear();
    OnRoomRegister.Clear();
    OnCharactorDeath.Clear();
    OnGameEvent.Clear();
    OnGhostUpGradeEvent.Clear();
    OnMainCharactorAttachRoom.Clear();
    OnBuildOrUpgradeFinished.Clear();
    OnGhostMoveOut.Clear();
    OnGhostDeath.Clear();
    OnSetSmallHead.Clear();
    OnBuildPropOnUpLevelPlace.Clear();
    OnUpGradePropOnUpLevelPlace.Clear();
    OnClickBG.Clear();
    OnUserMove.Clear();
    OnUserBeginMove.Clear();
    OnUserEndMove.Clear();
    OnPropLevelUp.Clear();
    OnGameCoinChange.Clear();
    OnUserCoinChange.Clear();
    OnUserClickRepair.Clear();
    OnTutorialTaskNeedShow.Clear();
    OnCurrentTutorialShow.Clear();
    OnUserTutorialFinished.Clear();
    OnUserAllTutorialFinished.Clear();
    OnUserClickGotTutorialAward.Clear();
    OnUserGotTutorialAwardSucceed.Clear();
    OnTriggerGhostGraveObj.Clear();
    OnGhostSkillUsed.Clear();
    OnGhostEquipmentChange.Clear();
    OnUserInPauseUI.Clear();
}

}  // namespace hushvale
