#pragma once

#include <string_view>

#include "engine/core/Handle.h"
#include "engine/routines/Routine.h"
#include "framework/windows/Qir_AWindow.h"
#include "game/match/GameEnums.h"
#include "game/menus/LookRow.h"

namespace engine {
class Button;
class ComponentRegistry;
class GameObject;
class Text;
}  // namespace engine

namespace hushvale {

class CharactorChoiceItem;
class GhostChoiceItem;
class LookChoiceItem;

// The home screen between matches: the special-coin balance, the survivor and ghost looks to
// choose (locked ones unlock with a rewarded video), the chosen look as an animated model,
// the side buttons once ghost mode is open, the quick endless match and the stage list, and
// the shop, life story and settings.
class Panel_Main final : public framework::Qir_AWindow {
public:
    static constexpr std::string_view kUIResPath = "UI/Prefabs/Panel_Main/Panel_Main";
    // Ghost mode and the online-style match ask for a video while fewer than three were watched.
    static constexpr int kGhostModeAdCount = 2;
    // The room search lasts 2 to 7 whole seconds.
    static constexpr int kMinSearchSeconds = 2;
    static constexpr int kMaxSearchSecondsExclusive = 8;
    static constexpr float kSearchDotSeconds = 0.5f;
    static constexpr int kMaxSearchDots = 3;

    static void Register(engine::ComponentRegistry& registry);

    void OnClickStartBtn_Endless();
    void OnClickStartBtn_Survival();
    void OnClickStartBtn_Online();
    void OnClickStartGhostModeBtn();
    void OnClickStartManModeBtn();
    void OnClickStartOnlineBtn();
    void OnCancleStartOnlineBtn();
    void OnClickLifeStoryBtn();
    void OnClicksettingBtn();
    void OnClickShopBtn();

    void OnChangeMode(GameType mode);
    void OnlyShowManMode();
    void UpdateCharactorChoiceItem();
    void UpdateGhostChoiceItem();
    void PlayCharactorAnimator(int id);
    void PlayGhostAnimator(int id);
    void OnClickCharactorChoice(LookChoiceItem& card);
    void OnClickGhostChoice(LookChoiceItem& card);

    const LookRow& ManRow() const { return m_manRow; }
    const LookRow& GhostRow() const { return m_ghostRow; }
    bool IsSearchingRoom() const;

protected:
    void OnInitProperty(framework::UIWindowProperty& property) override;
    void OnInit() override;
    void OnBeforeShow(const framework::Qir_WindowParamPtr& showData) override;
    void OnAfterShow(const framework::Qir_WindowParamPtr& showData) override;
    void OnBeforeHide(const framework::Qir_WindowParamPtr& hideData) override;

private:
    void BuildRows();
    void WireButtons();
    void ShowSide(GameType mode, bool sideButtons);
    void SetSpecialCoin(int specialCoin);
    void OpenLobby();
    // The gate while fewer than three of its videos were watched; false when it no longer asks.
    bool ShowVideoGate(int watched, std::string_view gate);
    engine::Routine SearchRoom();
    engine::Routine AnimateSearchText();

    engine::Handle<engine::Button> settingBtn;
    engine::Handle<engine::Button> lifeStoryBtn;
    engine::Handle<engine::Button> shopBtn;
    engine::Handle<engine::GameObject> searchingRoomPanel;
    engine::Handle<engine::Text> searchingRoomText;
    engine::Handle<engine::Button> cancelSearchBtn;
    engine::Handle<engine::Text> specialCoinText;
    engine::Handle<engine::Button> startBtn_endless;
    engine::Handle<engine::Button> startBtn_survival;
    engine::Handle<engine::Button> startBtn_online;
    engine::Handle<engine::Button> startManModeBtn;
    engine::Handle<engine::Button> startGhostModeBtn;
    // The pressed look of each side button.
    engine::Handle<engine::GameObject> startManModeBtn_StateCtr;
    engine::Handle<engine::GameObject> startGhostModeBtn_StateCtr;
    engine::Handle<engine::GameObject> mChoiceItemParent;
    engine::Handle<CharactorChoiceItem> mCharactorChoiceItemTemplate;
    engine::Handle<engine::GameObject> mChoiceItemRoot;
    engine::Handle<engine::GameObject> mGhostChoiceItemParent;
    engine::Handle<GhostChoiceItem> mGhostChoiceItemTemplate;
    engine::Handle<engine::GameObject> mGhostChoiceItemRoot;
    engine::Handle<engine::GameObject> mAnimatorRoot;
    engine::Handle<engine::GameObject> mGhostAnimatorRoot;
    engine::Handle<engine::GameObject> ghostBG;
    engine::Handle<engine::GameObject> manBG;

    LookRow m_manRow{CharactorType::Man};
    LookRow m_ghostRow{CharactorType::Ghost};
    engine::RoutineId m_searchRoutine = 0;
    engine::RoutineId m_searchTextRoutine = 0;
};

}  // namespace hushvale
