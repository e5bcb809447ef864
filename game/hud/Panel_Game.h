#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Vector2.h"
#include "engine/routines/Routine.h"
#include "engine/routines/Wait.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenManager.h"  // the handle needs it complete
#include "framework/windows/Qir_AWindow.h"
#include "game/match/GameEnums.h"

namespace engine {
class Button;
class ComponentRegistry;
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace hushvale {

class BuildPanel;
class GhostHeadItem;
class ImgStateCtr;
class RoomController;
class SmallHeadItem;
class UpLevelPanel;
class UpLevelPlaceObj;
struct MatchInfo;
struct PropConfig;
struct SingleProp;

// The match HUD: coins and power, the countdown before the ghost comes out, the roster's
// heads, match news, the door's repair and shield buttons, the stage timer, and the build
// and upgrade menus of the player's room, whose choices it turns into building, raising
// and removing props through the room's BuildController.
class Panel_Game final : public framework::Qir_AWindow {
public:
    static constexpr std::string_view kUIResPath = "UI/Prefabs/Panel_Game/Panel_Game";
    static constexpr int kDefaultCountDown = 30;         // seconds before the ghost comes out
    static constexpr int kCountDownBeepFrom = 10;        // the last seconds beep
    static constexpr float kDoorButtonCooldown = 20.0f;  // seconds, repair and shield alike
    static constexpr float kShieldSeconds = 20.0f;
    static constexpr float kTipPressScale = 0.9f;
    static constexpr float kTipPressSeconds = 0.1f;
    static constexpr float kTipHoldSeconds = 1.0f;
    static constexpr std::string_view kBuildEffect = "建造烟雾";
    // Canvas units between an open menu's top and the door buttons lifted above it: room for
    // the labels under the buttons.
    static constexpr float kDoorButtonsOverMenu = 64.0f;
    static constexpr std::string_view kDoorWholeTip = "The door is not damaged";
    static constexpr std::string_view kCaughtInTheHallTip = "The Dream Hunter caught you in the hall!";
    static constexpr std::string_view kCaughtInBedTip = "The Dream Hunter broke in and caught you in bed!";

    // Registers the window with its fields and every component of its template.
    static void Register(engine::ComponentRegistry& registry);

    // The build and upgrade menus' choices.
    void OnClickBuyItem(std::string_view propName);
    void OnClickUpgradeItem(std::string_view propName, bool watchAd);
    void OnClickDestroyItem(const SingleProp& singleProp, const PropConfig& propConfig);
    // Turns a refused check into its tip and sound.
    void OnBuildOrUpgradeFail(PriceType type, const std::string& propName, int level);
    // The news line: replaces a tip still showing.
    void ShowTip(const std::string& text);

    void OnClickUpLevelPlace(RoomController* room, UpLevelPlaceObj* place);
    void OnUpGradePropOnUpLevelPlace(RoomController* room, UpLevelPlaceObj* place);
    void OnClickTopItem(ImgStateCtr& tab);
    void OnClickRepairBtn();
    void OnClickShildBtn();
    void HideMenus();
    // Escape closes an open menu, or else pauses the match as the pause button does; the
    // ghost's windows over the match hand it on here.
    void OnMatchBackKey();

    bool IsBuildMenuShown() const;
    bool IsUpgradeMenuShown() const;
    bool IsTipShown() const;
    std::string TipText() const;
    UpLevelPanel* UpgradePanel() const;
    const std::vector<engine::Handle<BuildPanel>>& BuildPanels() const { return mBuildList; }
    const std::vector<engine::Handle<SmallHeadItem>>& ManHeads() const { return manHeadItemList; }
    const std::vector<engine::Handle<GhostHeadItem>>& GhostHeads() const { return ghostHeadItemList; }
    engine::Button* RepairButton() const;
    engine::Button* ShieldButton() const;

protected:
    void OnInitProperty(framework::UIWindowProperty& property) override;
    void OnInit() override;
    void OnBeforeShow(const framework::Qir_WindowParamPtr& showData) override;
    void OnAfterShow(const framework::Qir_WindowParamPtr& showData) override;
    void OnBeforeHide(const framework::Qir_WindowParamPtr& hideData) override;
    void OnAndroidBackDown() override { OnMatchBackKey(); }

private:
    void SubscribeMatch();
    void WireButtons();
    void OnCoinChange(int coin, int power);
    // The player's survivor's coins and power, 0 without one.
    void ShowPurse();
    // The parent of the countdown number.
    void ShowCountDownHeading() const;
    engine::GameObject* CountDownBox() const;
    void OnSetSmallHead(const std::vector<MatchInfo>& survivors, const std::vector<MatchInfo>& ghosts);
    void OnGameEvent(GameEvent gameEvent);
    void OnGhostUpGradeEvent(int level);
    void OnGameOver();
    void ShowDoorButtons();
    void ResetDoorButtons();
    void OpenSingleBuildUI(std::string_view tabName);
    void SelectTab(const ImgStateCtr* selected);
    void RefreshState();
    void ShowBuildMenu(bool shown);
    void ShowUpgradeMenu(bool shown);
    void ShowBackgroundCatcher(bool shown);
    // The door buttons stand above an open menu, so the door can be shielded and repaired.
    void PlaceDoorButtons();
    void OpenPause();
    void PlayBuildEffect(const UpLevelPlaceObj& place) const;
    // The remembered place, when it is still the player's and its prop stands.
    UpLevelPlaceObj* PlaceWithLivingProp() const;
    void StartStageTimer();
    void ShowStageTime();
    void StartDoorButtonCooldown(const engine::Handle<engine::Button>& button,
                                 const engine::Handle<engine::Image>& cooldown);
    engine::Routine StartCountDown();
    engine::Routine LevelCountDown();

    engine::Handle<engine::GameObject> levelCountDownRoot;
    engine::Handle<engine::Text> levelCountDownText;
    engine::Handle<engine::RectTransform> buildRootRect;
    engine::Handle<engine::RectTransform> upgradeRootRect;
    engine::Handle<UpLevelPanel> mUpLevelPanel;
    engine::Handle<RoomController> current_room;
    engine::Handle<UpLevelPlaceObj> current_place;
    std::vector<engine::Handle<ImgStateCtr>> mTopBtnList;
    std::vector<engine::Handle<BuildPanel>> mBuildList;
    engine::Handle<BuildPanel> defaultBuildPanel;
    engine::Handle<ImgStateCtr> defaultTopBtn;
    engine::Handle<engine::GameObject> tipObj;
    engine::Handle<engine::Text> tipText;
    engine::Handle<engine::Text> coinText;
    engine::Handle<engine::Text> powerText;
    engine::Handle<engine::Button> backBtn;
    engine::Handle<engine::Text> backCountText;
    std::vector<engine::Handle<SmallHeadItem>> manHeadItemList;
    std::vector<engine::Handle<GhostHeadItem>> ghostHeadItemList;
    engine::Handle<engine::Button> mRepairBtn;
    engine::Handle<engine::Image> mRepairCDImg;
    engine::Handle<engine::Button> mShildBtn;
    engine::Handle<engine::Image> mShildBtnCDImg;
    // Takes a tap anywhere outside the open menu (and the HUD's buttons) and closes it.
    engine::Handle<engine::GameObject> menuCatcher;
    engine::Vector2 m_repairRest;
    engine::Vector2 m_shieldRest;
    int CountDown = kDefaultCountDown;
    int levelSecond = 0;
    engine::RoutineId StartLevelCountDown_Routine = 0;
    engine::Sequence myTipSq;
};

}  // namespace hushvale
