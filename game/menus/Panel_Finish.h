#pragma once

#include <string_view>

#include "engine/core/Handle.h"
#include "engine/routines/Routine.h"
#include "framework/windows/Qir_AWindow.h"

namespace engine {
class Button;
class ComponentRegistry;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace hushvale {

class GameRecordItem;
class Identify_finishItem;
struct GhostGameResult;
struct ManGameResult;

// Closes every match with a result: victory or defeat with the player's head, the level and
// experience bar after this match, four figures and the special coins earned, which it credits
// as it opens (before the ghost-mode tip or the rating prompt can come over it). The player
// leaves with the plain reward (an interstitial may show) or with three times the coins once a
// rewarded video was watched to its end, and returns to the main menu.
class Panel_Finish final : public framework::Qir_AWindow {
public:
    static constexpr std::string_view kUIResPath = "UI/Prefabs/Panel_Finish/Panel_Finish";
    // Ghost mode opens on the match after this many finished ones.
    static constexpr int kGhostModeUnlockAfter = 2;
    static constexpr float kRatingPromptDelaySeconds = 0.2f;

    static void Register(engine::ComponentRegistry& registry);

    void OnClick3AwardBtn();
    void OnClick1AwardBtn();
    void FailOnClick3AwardBtn() { OnClick3AwardBtn(); }
    void FailOnClick1AwardBtn() { OnClick1AwardBtn(); }
    void CheckNeedShowUnLockGhostTip();

    int CurrentSpecialCoin() const { return current_specialCoin; }
    bool IsMvp() const { return isMvp; }
    bool HasProcessedResult() const { return m_processedResult; }

protected:
    void OnInitProperty(framework::UIWindowProperty& property) override;
    void OnInit() override;
    void OnBeforeShow(const framework::Qir_WindowParamPtr& showData) override;
    void OnAfterShow(const framework::Qir_WindowParamPtr& showData) override;

private:
    void OnGameOver(bool success);
    void OnCalculateAward_Man(const ManGameResult& result);
    void OnCalculateAward_Ghost(const GhostGameResult& result);
    void ShowLevel();
    // Leaves for the menu, adding what triples the coins after a watched video; once per showing.
    void ProcessResult(bool watchedRewardedAd);

    engine::Handle<engine::Image> ExpImg;
    engine::Handle<engine::Text> currentLvText;
    engine::Handle<engine::Text> currentLvTextDown;
    engine::Handle<engine::Text> nextLvText;
    engine::Handle<engine::GameObject> manGameRecordRoot;
    engine::Handle<GameRecordItem> mLifeItemCoin;
    engine::Handle<GameRecordItem> mLifeItemOutputDamage;
    engine::Handle<GameRecordItem> mLifeItemTakeDamage;
    engine::Handle<GameRecordItem> mLifeItemEarnCoin;
    engine::Handle<engine::GameObject> ghostGameRecordRoot;
    engine::Handle<GameRecordItem> mLifeItemKillNumber_Ghost;
    engine::Handle<GameRecordItem> mLifeItemOutputDamage_Ghost;
    engine::Handle<GameRecordItem> mLifeItemTakeDamage_Ghost;
    engine::Handle<GameRecordItem> mLifeItemEarnCoin_Ghost;
    engine::Handle<engine::GameObject> winRoot;
    engine::Handle<Identify_finishItem> winIdentify;
    engine::Handle<engine::Button> _3awardBtn;
    engine::Handle<engine::Button> _1awardBtn;
    engine::Handle<engine::GameObject> failRoot;
    engine::Handle<Identify_finishItem> failIdentify;
    engine::Handle<engine::Button> fail_3awardBtn;
    engine::Handle<engine::Button> fail_1awardBtn;

    int current_specialCoin = 0;
    bool isMvp = false;
    bool m_processedResult = false;
};

}  // namespace hushvale
