#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/core/Handle.h"
#include "framework/windows/Qir_AWindow.h"
#include "game/ghosts/GhostBufferObj.h"

namespace engine {
class Button;
class ComponentRegistry;
class GameObject;
class Image;
}  // namespace engine

namespace hushvale {

class GhostPropItemUI;
class MainGhostController;
class PropCardItemUI;

// Over a ghost-mode match: the ghost's equipment bar, the three-card choice a grave opens
// (the ghost cannot be hurt while it is open) and three video offers, each cooling down after
// its reward: another grave, full health, a level.
class Panel_GhostProp final : public framework::Qir_AWindow {
public:
    static constexpr std::string_view kUIResPath = "UI/Prefabs/Panel_GhostProp/Panel_GhostProp";
    static constexpr float kAdButtonCooldown = 15.0f;  // seconds of game time

    static void Register(engine::ComponentRegistry& registry);

    bool IsCardChoiceOpen() const;
    const std::vector<engine::Handle<GhostPropItemUI>>& Slots() const { return mGhostPropItems; }

    void OnClickWantAll();
    void OnClickGiveUp();
    void OnClickMorePropCard();
    void OnClickMoreBlood();
    void OnClickLevelUp();

protected:
    void OnInitProperty(framework::UIWindowProperty& property) override;
    void OnInit() override;
    void OnBeforeShow(const framework::Qir_WindowParamPtr& showData) override;
    void OnBeforeHide(const framework::Qir_WindowParamPtr& hideData) override;
    // Escape gives the open choice up; otherwise it is the match's (the pause).
    void OnAndroidBackDown() override;

private:
    using Reward = std::function<void(MainGhostController&)>;

    void WireButtons();
    void OnTriggerGhostGraveObj(const std::vector<GhostBufferObj>& buffs);
    void OnClickCardItem(int index);
    void HideRogueLikeUI();
    void ShowSlots();
    // The video offer: the reward for a video watched to its end, then the button cools down.
    void WatchForReward(AdVideoSceneName placement, const engine::Handle<engine::Button>& button,
                        const engine::Handle<engine::Image>& mask, Reward reward);
    void ResetAdButtons();

    std::vector<engine::Handle<GhostPropItemUI>> mGhostPropItems;
    engine::Handle<engine::GameObject> rogueLikeRoot;
    std::vector<engine::Handle<PropCardItemUI>> mPropCardItems;
    engine::Handle<engine::Button> wantAllBtn;
    engine::Handle<engine::Button> giveUpBtn;
    engine::Handle<engine::Button> mMorePropCardAdBtn;
    engine::Handle<engine::Button> mMoreBloodAdBtn;
    engine::Handle<engine::Button> mLevelUpBtn;
    engine::Handle<engine::Image> mMorePropCardAdBtn_Mask;
    engine::Handle<engine::Image> mMoreBloodAdBtn_Mask;
    engine::Handle<engine::Image> mLevelUpBtn_Mask;
    std::vector<GhostBufferObj> curGhsotBufferObsj;
};

}  // namespace hushvale
