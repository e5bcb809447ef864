#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/routines/Routine.h"
#include "framework/windows/Qir_AWindow.h"

namespace engine {
class Button;
class ComponentRegistry;
class GameObject;
class Text;
}  // namespace engine

namespace hushvale {

class MatchItem;

// The lobby before a match. It looks like online matchmaking: the player's card, five cards
// that fill one by one with invented opponents over 5 to 10 seconds, and the ghost card or a
// stage's ghost cards. The cards write the match roster as they fill; once the player has
// pressed ready and every place counts as ready, the match starts, once per lobby.
class Panel_Match final : public framework::Qir_AWindow {
public:
    static constexpr std::string_view kUIResPath = "UI/Prefabs/Panel_Match/Panel_Match";
    // The player, five survivors and the ghost of an endless match.
    static constexpr int kEndlessReadyCount = 7;
    // A stage needs its ghosts and these.
    static constexpr int kStageSurvivorReadyCount = 6;
    static constexpr int kManVsGhostCount = 4;
    static constexpr float kSingleStageGhostScale = 1.15f;

    static void Register(engine::ComponentRegistry& registry);

    // Clears the roster and starts filling it afresh; whatever a former fill still had
    // running is stopped first, so a lobby never fills twice.
    void PreMatch();
    void ClearPreMatch();
    void BeginMatch();
    void CheckMatchItemShow();
    void SetMainMatchItem(MatchItem& card);
    void SetGhostMatchItem(MatchItem& card, int ghostConfigID, int charactorID, bool isMine);
    void CheckStartGame();
    void OnClickReady();
    void OnClickBackBtn();

    int NeedReadyCount() const { return needReadyCount; }
    int RequiredReadyCount() const;
    bool HasStartedGame() const { return m_startedGame; }
    int ElapsedSeconds() const { return m_elapsedSeconds; }
    MatchItem* MainMatchItem() const;
    std::vector<MatchItem*> OtherMatchItems() const;
    MatchItem* SingleGhostMatchItem() const;
    std::vector<MatchItem*> StageGhostMatchItems() const;

protected:
    void OnInitProperty(framework::UIWindowProperty& property) override;
    void OnInit() override;
    void OnBeforeShow(const framework::Qir_WindowParamPtr& showData) override;
    void OnAfterShow(const framework::Qir_WindowParamPtr& showData) override;
    void OnBeforeHide(const framework::Qir_WindowParamPtr& hideData) override;
    void OnAndroidBackDown() override { OnClickBackBtn(); }

private:
    engine::Routine GhostRoutine();
    engine::Routine SurvivorRoutine();
    engine::Routine CountUp();
    void FillSingleGhost(int ghostConfigID, bool isMine);
    void ShowElapsed();
    static bool IsStage();

    engine::Handle<engine::GameObject> matchRoot;
    engine::Handle<engine::GameObject> hunterTitleObj;
    engine::Handle<engine::GameObject> levelTitleObj;
    engine::Handle<engine::Text> levelText;
    engine::Handle<engine::GameObject> ghostVsObj;
    engine::Handle<engine::GameObject> manVsObj;
    engine::Handle<MatchItem> single_ghostMatchItem;
    std::vector<engine::Handle<MatchItem>> ghostMatchItemList;
    engine::Handle<MatchItem> mainMatchItem;
    std::vector<engine::Handle<MatchItem>> otherMatchItem;
    engine::Handle<engine::Button> backBtn;
    engine::Handle<engine::Button> readyBtn;
    engine::Handle<engine::GameObject> waitingBtn;
    engine::Handle<engine::Text> countDownText;

    std::vector<engine::Handle<MatchItem>> runtimeMatchs;
    std::vector<engine::Handle<MatchItem>> runtimeReadyMatchs;
    int needReadyCount = 0;
    // Counted, never enough to start anything: there is no online match.
    int needOnLineReadyCount = 0;
    bool isShow = false;
    bool m_readyPressed = false;
    bool m_startedGame = false;
    int m_elapsedSeconds = 0;
};

}  // namespace hushvale
