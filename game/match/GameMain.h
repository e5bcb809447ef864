#pragma once

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Vector3.h"
#include "engine/routines/Routine.h"
#include "engine/tilemap/TiledMap.h"
#include "framework/core/SceneSingleton.h"
#include "game/match/GameEnums.h"
#include "game/match/MatchInfo.h"
#include "game/match/MatchRoster.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace hushvale {

class AICharactor;
class BaseCharactor;
class BaseGhostController;
class CameraController;
class GhostCharactor;
class LevelInfo;
class MainCharactorController;
class MainGhostController;
class PetCharactor;
class RoomController;
class TutorialTaskController;

// The match controller: it owns the characters made once at boot, the roster, the level of
// the running match, and the rules for starting a match, placing everyone, deciding its end
// and clearing up for the next one.
class GameMain final : public framework::SceneSingleton<GameMain> {
public:
    // Asks the player whether to revive their door or their ghost; exactly one of the two is called.
    using RevivalOffer = std::function<void(std::function<void()> onCancel, std::function<void()> onFinish)>;
    using DoorRevivalOffer = RevivalOffer;

    static constexpr PropType kFirstSpecialProp = PropType::瞭望台;
    static constexpr PropType kLastSpecialProp = PropType::冰箱;
    static constexpr int kAICharactorCount = 6;
    static constexpr int kAIGhostCount = 6;
    static constexpr int kFirstDeathRank = 7;
    static constexpr int kMaxWinStreakFactor = 6;
    static constexpr float kPlacementDelaySeconds = 0.1f;
    // A caught player sees what happened for this long before the finish screen.
    static constexpr float kCaughtSeconds = 2.5f;
    static constexpr std::string_view kGhostTemplate = "CharactorPrefab/GhostCharactor";
    static constexpr std::string_view kMainGhostTemplate = "CharactorPrefab/MainGhostCharactor";
    static constexpr std::string_view kGhostRecoverTemplate = "LevelRes/GhostRecover";
    static constexpr std::string_view kMainCharactorTemplate = "CharactorPrefab/MainCharactor";
    static constexpr std::string_view kAICharactorTemplate = "CharactorPrefab/AICharactor";

    GameType mGameType = GameType::Classic;
    LevelType mLevelType = LevelType::Endless;
    // The survivor killed last, for the kill message.
    MatchInfo lastKillPeople;

    // Stages are always played as a survivor.
    bool IsManControl() const { return mGameType == GameType::Classic || mLevelType == LevelType::OneLevel; }
    bool IsGhostMode() const { return mGameType == GameType::GhostMode; }
    // Offline only: every online branch takes its offline path.
    static bool IsOnLine() { return false; }
    static bool IsSpecialProp(PropType type);
    // The most of one special prop a room may hold.
    static int GetBuildSpecialLimit(std::string_view propName);

    // Once per run, at boot: the twelve computer characters and the player's survivor.
    void InitCharactor();

    // The rebirth popup installs its offer here; without one a broken door dies at once.
    void SetDoorRevivalOffer(DoorRevivalOffer offer) { m_doorRevivalOffer = std::move(offer); }
    // False when no offer is installed (neither callback runs then).
    bool OfferDoorRevival(std::function<void()> onCancel, std::function<void()> onFinish) const;
    // The same for the player's ghost at 0 blood; without an offer it dies at once.
    void SetGhostRevivalOffer(RevivalOffer offer) { m_ghostRevivalOffer = std::move(offer); }
    bool OfferGhostRevival(std::function<void()> onCancel, std::function<void()> onFinish) const;

    // The characters of the match. InitCharactor registers the ones it makes; tests may
    // register their own. The player's survivor may be none.
    void RegisterSurvivor(BaseCharactor& survivor);
    void RegisterGhost(BaseGhostController& ghost);
    void SetMineManCharactor(BaseCharactor* survivor);
    BaseCharactor* MineManCharactor() const;
    // The player's ghost, made once at boot; null before that.
    MainGhostController* MineGhostController() const;
    void ClearCharactors();
    const std::vector<engine::Handle<AICharactor>>& AICharactorList() const { return m_AICharactorList; }
    const std::vector<engine::Handle<GhostCharactor>>& AIGhostList() const { return m_AIGhostList; }
    PetCharactor* Pet() const;

    // The roster.
    void SetMatchInfo(CharactorType cType, bool isMine, std::string nickName, int charactorId, int configId,
                      int matchPosIndex) {
        m_roster.SetMatchInfo(cType, isMine, std::move(nickName), charactorId, configId, matchPosIndex);
    }
    void ResetAllMatchInfo() { m_roster.ResetAllMatchInfo(); }
    const MatchInfo* GetMatchInfo(int charactorID) const { return m_roster.GetMatchInfo(charactorID); }
    const MatchRoster& Roster() const { return m_roster; }
    // Every filled place goes to its character; the others stay unused this match.
    void UpdateCharactorByMatchInfo();

    // Every computer survivor's room is destroyed (true with none).
    bool CheckOtherAllDied() const;
    // Every computer survivor is dead (true with none).
    bool CheckAllManDied() const;
    // Every computer ghost with a roster place is dead.
    bool CheckAllGhostDied() const;
    // Raises OnGameOver when the match is decided, at most once a match; true exactly then.
    bool CheckGameEnd();
    int CheckGameEndCount() const { return m_checkGameEndCount; }

    // The level of the running match; null between matches.
    LevelInfo* Runtime_LevelInfo() const;
    RoomController* GetRoomController(int roomid) const;
    std::vector<RoomController*> GetAllRoomController() const;
    // The first room, in the level's order, with no survivor and not destroyed; null when none.
    RoomController* GetEmptyRoom() const;
    // Sends a computer survivor to the room's bed, or to another free room when that one is
    // taken; it stays where it is when every room is taken.
    void TryFindTargetRoom(AICharactor& ai, RoomController* room);
    RoomController* GetCombatPowerRoom(bool stronger) const;
    void CreatePet(int petid, engine::Transform& follow);
    void HideAllOfflineCharactor();

    bool IsRunningGame() const { return isRunningGame; }
    int DeathRank() const { return deathRank; }
    int TotalBuild() const { return totalBuild; }
    void SetTotalBuild(int value) { totalBuild = value; }
    int WinRecordCount() const { return winRecordCount; }
    void SetWinRecordCount(int value) { winRecordCount = value; }
    int FailRecordCount() const { return failRecordCount; }
    float StartGameTime() const { return startGameTime; }
    // Raised from one match to the next, so late calls of a cleared match can tell.
    int MatchGeneration() const { return m_matchGeneration; }
    void SetCameraController(CameraController* camera);
    // The first matches' tasks; made with the match controller.
    TutorialTaskController* TutorialTask() const;

protected:
    void OnInit() override;

private:
    template <class Fn>
    void ForEachComputerSurvivor(Fn&& visit) const;
    BaseGhostController* MineGhost() const;
    // The winner's side (true: the player's) once the match is decided.
    std::optional<bool> DecideEnd() const;
    engine::GameObject& CreateRoot(std::string_view name);
    engine::GameObject* CloneCharactor(std::string_view templatePath, engine::Transform& parent);

    // The player's ghost recovers more after a streak of the player's wins.
    void ProcessGhostDifficult();
    void OnBeforeStartGame();
    engine::Routine LoadGame();
    void OnAllPlayerBeginGame();
    void GhostBorn();
    engine::Transform* RandomGhostPoint(const std::vector<engine::Transform*>& points);
    void PlaceGhostRecoverZone(engine::Vector3 at);
    void CharactorsBorn();
    void PlaceComputerSurvivors(engine::Vector3 bornPos, int count);
    void StartEarnCoin();
    engine::Routine DelayTryFindTargetRoom(engine::Handle<AICharactor> ai,
                                           engine::Handle<RoomController> room);
    void OnGameOver(bool success);
    // The level goes and the finish screen comes.
    void ShowFinish();
    engine::Routine ShowFinishAfterTheCatch();
    void CalManGameResult(bool success);
    void CalGhostGameResult(bool success);
    // The lobby closes and the menu comes back with a tip, instead of a lobby that waits for ever.
    void AbandonMatchWithoutLevel();
    void OnGameClear();
    void ResetAllCharactor();
    void OnCharactorDeath();
    void OnUserClickRepair();
    void OnMainCharactorAttachRoom();
    void ShowJoystick(bool shown) const;
    std::vector<engine::Transform*> GhostPoints() const;

    DoorRevivalOffer m_doorRevivalOffer;
    RevivalOffer m_ghostRevivalOffer;
    MatchRoster m_roster;
    std::vector<engine::Handle<BaseCharactor>> m_survivors;
    std::vector<engine::Handle<BaseGhostController>> m_ghosts;
    std::vector<engine::Handle<AICharactor>> m_AICharactorList;
    std::vector<engine::Handle<GhostCharactor>> m_AIGhostList;
    engine::Handle<BaseCharactor> m_mineManCharactor;
    engine::Handle<MainGhostController> mineGhostCharactor;
    engine::Handle<engine::GameObject> characotrRoot;
    engine::Handle<engine::GameObject> aiRoot;
    engine::Handle<CameraController> mCameraController;
    engine::Handle<TutorialTaskController> mTutorialTaskController;
    engine::Handle<PetCharactor> pet;
    engine::Handle<engine::GameObject> levelMapObj;
    engine::Handle<LevelInfo> m_levelInfo;
    std::optional<engine::TiledMap> m_levelMap;  // read once, built anew for every match
    int winRecordCount = 0;
    int failRecordCount = 0;
    bool isRunningGame = false;
    bool m_gameOverRaised = false;
    int deathRank = kFirstDeathRank;
    int totalBuild = 0;
    float startGameTime = 0.0f;
    int m_checkGameEndCount = 0;
    int m_matchGeneration = 0;
};

}  // namespace hushvale
