/*
 * Draws the ghost's equipment and passes the player's choices on to the ghost, which holds the
 * real state. An equipment event redraws the slots from the ghost's own list; a grave event fills
 * the cards and opens the choice, which ends in a pick, a surrender or, after a video, taking the
 * lot. The three offers share WatchForReward, which grants the reward and then starts the
 * cooldown. Callbacks that wait on a video or a confirmation hold the panel by handle and test it
 * again when they run.
 */
#include "game/ghost_screens/Panel_GhostProp.h"

#include <optional>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "framework/tween/Qir_TweenTool.h"
#include "framework/windows/UIManager.h"
#include "game/ghost_screens/GhostPropItemUI.h"
#include "game/ghost_screens/Panel_GhostUpgradePop.h"
#include "game/ghost_screens/PropCardItemUI.h"
#include "game/ghosts/GhostPropController.h"
#include "game/ghosts/MainGhostController.h"
#include "game/hud/CooldownMask.h"
#include "game/hud/Panel_Game.h"
#include "game/hud/RewardedVideo.h"
#include "game/match/GameMain.h"
#include "game/match/GameResponse.h"
#include "game/menus/MenuServices.h"
#include "game/popups/PopupButton.h"

namespace hushvale {
namespace {

constexpr std::string_view kSelectSound = "CommonSelect #1";
constexpr std::string_view kCloseSound = "CommonClose #1";

// Used in place of the ghost's list when there is no ghost, so every slot fails the size test in
// ShowSlots and is cleared.
const std::vector<std::optional<GhostBufferObj>> kNoSlots;

// Null without a match or without the player's ghost. It is looked up at each use, so a callback
// that runs late gets the present ghost and not one kept from the time of the tap.
MainGhostController* Ghost() {
    const GameMain* match = GameMain::InstanceNotAutoCreate();
    return match ? match->MineGhostController() : nullptr;
}

}  // namespace

void Panel_GhostProp::Register(engine::ComponentRegistry& registry) {
    GhostPropItemUI::Register(registry);
    PropCardItemUI::Register(registry);
    registry.Register<Panel_GhostProp>("Panel_GhostProp")
        .Field("mGhostPropItems", &Panel_GhostProp::mGhostPropItems)
        .Field("rogueLikeRoot", &Panel_GhostProp::rogueLikeRoot)
        .Field("mPropCardItems", &Panel_GhostProp::mPropCardItems)
        .Field("wantAllBtn", &Panel_GhostProp::wantAllBtn)
        .Field("giveUpBtn", &Panel_GhostProp::giveUpBtn)
        .Field("mMorePropCardAdBtn", &Panel_GhostProp::mMorePropCardAdBtn)
        .Field("mMoreBloodAdBtn", &Panel_GhostProp::mMoreBloodAdBtn)
        .Field("mLevelUpBtn", &Panel_GhostProp::mLevelUpBtn)
        .Field("mMorePropCardAdBtn_Mask", &Panel_GhostProp::mMorePropCardAdBtn_Mask)
        .Field("mMoreBloodAdBtn_Mask", &Panel_GhostProp::mMoreBloodAdBtn_Mask)
        .Field("mLevelUpBtn_Mask", &Panel_GhostProp::mLevelUpBtn_Mask);
}

void Panel_GhostProp::OnInitProperty(framework::UIWindowProperty& property) {
    property.windowType = framework::UIWindowType::Normal;
    property.bgMaskMode = framework::UIWindowBgMaskMode::None;
    property.navigatesByKeys = false;  // the arrows and the stick steer the ghost
}

void Panel_GhostProp::OnInit() {
    GameResponse::OnTriggerGhostGraveObj.Subscribe(
        *this, [this](const std::vector<GhostBufferObj>& buffs) { OnTriggerGhostGraveObj(buffs); });
    GameResponse::OnGhostEquipmentChange.Subscribe(*this, [this] { ShowSlots(); });
    for (const auto& handle : mGhostPropItems) {
        if (GhostPropItemUI* slot = handle.Get())
            slot->OnRemoveBtnClick = [](int slotNumber, const GhostBufferObj&) {
                // The slot passes its weaponID, the same number that ShowSlots uses as its index
                // into the ghost's equipment.
                if (MainGhostController* ghost = Ghost()) ghost->RemoveProp(slotNumber);
            };
    }
    for (size_t index = 0; index < mPropCardItems.size(); ++index) {
        if (PropCardItemUI* card = mPropCardItems[index].Get())
            card->OnClickCardItem = [this, index](const GhostBufferObj&) {
                // The position is passed on, not the piece: card 1 shows buffs[1], so the ghost
                // gets index 1. Two equal pieces on offer stay distinct this way.
                OnClickCardItem(static_cast<int>(index));
            };
    }
    WireButtons();
}

void Panel_GhostProp::WireButtons() {
    PopupButton::Bind(*this, wantAllBtn.Get(), kSelectSound, [this] { OnClickWantAll(); });
    PopupButton::Bind(*this, giveUpBtn.Get(), kCloseSound, [this] { OnClickGiveUp(); });
    PopupButton::Bind(*this, mMorePropCardAdBtn.Get(), kSelectSound, [this] { OnClickMorePropCard(); });
    PopupButton::Bind(*this, mMoreBloodAdBtn.Get(), kSelectSound, [this] { OnClickMoreBlood(); });
    PopupButton::Bind(*this, mLevelUpBtn.Get(), kSelectSound, [this] { OnClickLevelUp(); });
}

void Panel_GhostProp::OnBeforeShow(const framework::Qir_WindowParamPtr&) {
    if (engine::GameObject* choice = rogueLikeRoot.Get()) choice->SetActive(false);
    ResetAdButtons();
    ShowSlots();
}

void Panel_GhostProp::OnBeforeHide(const framework::Qir_WindowParamPtr&) {
    // This ends a running cooldown with its mask part drained; ResetAdButtons clears the masks on
    // the next show.
    StopAllRoutines();
    HideRogueLikeUI();
    for (const auto& handle : mGhostPropItems) {
        if (GhostPropItemUI* slot = handle.Get()) slot->Clear();
    }
}

void Panel_GhostProp::OnAndroidBackDown() {
    if (IsCardChoiceOpen())
        PopupButton::Press(*this, kCloseSound, [this] { OnClickGiveUp(); });
    else if (auto* match = framework::UIManager::Instance()->GetWindow<Panel_Game>(); match && match->IsShown())
        match->OnMatchBackKey();
}

void Panel_GhostProp::ResetAdButtons() {
    CooldownMask::Show(mMorePropCardAdBtn.Get(), mMorePropCardAdBtn_Mask.Get(), 0.0f);
    CooldownMask::Show(mMoreBloodAdBtn.Get(), mMoreBloodAdBtn_Mask.Get(), 0.0f);
    CooldownMask::Show(mLevelUpBtn.Get(), mLevelUpBtn_Mask.Get(), 0.0f);
}

// The bar is the ghost's: the window only draws it.
void Panel_GhostProp::ShowSlots() {
    const MainGhostController* ghost = Ghost();
    for (const auto& handle : mGhostPropItems) {
        GhostPropItemUI* slot = handle.Get();
        if (!slot) continue;
        const int number = slot->WeaponID();
        const auto& slots = ghost ? ghost->EquipmentSlots() : kNoSlots;
        // Both bounds are tested before the slot is read, and an unset optional counts as empty.
        // With four slots, number 3 can show a piece, while 4 or -1 clears its item.
        if (number >= 0 && static_cast<size_t>(number) < slots.size() && slots[static_cast<size_t>(number)])
            slot->SetItem(*slots[static_cast<size_t>(number)]);
        else
            slot->Clear();
    }
}

bool Panel_GhostProp::IsCardChoiceOpen() const {
    const engine::GameObject* choice = rogueLikeRoot.Get();
    return choice && choice->activeSelf();
}

void Panel_GhostProp::OnTriggerGhostGraveObj(const std::vector<GhostBufferObj>& buffs) {
    curGhsotBufferObsj = buffs;
    for (size_t index = 0; index < mPropCardItems.size(); ++index) {
        PropCardItemUI* card = mPropCardItems[index].Get();
        if (!card) continue;
        // Cards beyond the offer are hidden: with two buffs and three cards, the third is switched
        // off. Buffs beyond the number of cards are not drawn.
        card->gameObject().SetActive(index < buffs.size());
        if (index < buffs.size()) card->SetItem(buffs[index]);
    }
    engine::GameObject* choice = rogueLikeRoot.Get();
    if (!choice) return;
    choice->SetActive(true);
    framework::Qir_TweenTool::PopupOpen(choice->transform(), {});
}

void Panel_GhostProp::OnClickCardItem(int index) {
    // HideRogueLikeUI closes the choice on the first tap, so a second tap on a card stops here and
    // cannot pick twice.
    if (!IsCardChoiceOpen()) return;
    MenuServices::PlaySound(kSelectSound);
    // Hidden before the ghost acts, so if the pick leads to a new choice straight away, this call
    // does not close it.
    HideRogueLikeUI();
    if (MainGhostController* ghost = Ghost()) ghost->PickCard(index);
}

void Panel_GhostProp::OnClickGiveUp() {
    HideRogueLikeUI();
    if (MainGhostController* ghost = Ghost()) ghost->GiveUpCards();
}

void Panel_GhostProp::OnClickWantAll() {
    const engine::Handle<Panel_GhostProp> self(this);
    RewardedVideo::Watch(AdVideoSceneName::掉落装备All, [self] {
        Panel_GhostProp* panel = self.Get();
        // The choice may have been closed while the video ran; the cards are then no longer on
        // offer and nothing is granted.
        if (!panel || !panel->IsCardChoiceOpen()) return;
        panel->HideRogueLikeUI();
        if (MainGhostController* ghost = Ghost()) ghost->TakeAllCards();
    });
}

void Panel_GhostProp::HideRogueLikeUI() {
    curGhsotBufferObsj.clear();
    if (engine::GameObject* choice = rogueLikeRoot.Get()) choice->SetActive(false);
}

void Panel_GhostProp::OnClickMorePropCard() {
    WatchForReward(AdVideoSceneName::天降装备, mMorePropCardAdBtn, mMorePropCardAdBtn_Mask,
                   [](MainGhostController&) {
                       // This reward goes to the graves' controller, yet WatchForReward still
                       // requires a ghost before it runs.
                       if (GhostPropController* graves = GhostPropController::Instance())
                           graves->GenerateGhostPropNow();
                   });
}

void Panel_GhostProp::OnClickMoreBlood() {
    WatchForReward(AdVideoSceneName::鬼满血, mMoreBloodAdBtn, mMoreBloodAdBtn_Mask,
                   [](MainGhostController& ghost) { ghost.FullBlood(); });
}

// The video plays under the held match of the confirmation; its reward lands once it closed.
void Panel_GhostProp::OnClickLevelUp() {
    auto* confirm = framework::UIManager::Instance()->GetWindow<Panel_GhostUpgradePop>(true);
    if (!confirm) return;
    const engine::Handle<Panel_GhostProp> self(this);
    confirm->SetData([self] {
        // No video starts if the panel was destroyed before the confirmation called back.
        if (Panel_GhostProp* panel = self.Get())
            panel->WatchForReward(AdVideoSceneName::猎梦者升级, panel->mLevelUpBtn, panel->mLevelUpBtn_Mask,
                                  [](MainGhostController& ghost) { ghost.LevelUp(); });
    });
}

void Panel_GhostProp::WatchForReward(AdVideoSceneName placement, const engine::Handle<engine::Button>& button,
                                     const engine::Handle<engine::Image>& mask, Reward reward) {
    const engine::Handle<Panel_GhostProp> self(this);
    // The callback can run long after this call has returned, so it takes copies of the handles
    // and owns the reward; the parameters refer to members that go away with the panel.
    RewardedVideo::Watch(placement, [self, button, mask, reward = std::move(reward)] {
        Panel_GhostProp* panel = self.Get();
        MainGhostController* ghost = Ghost();
        if (!panel || !panel->IsShown() || !ghost) return;
        reward(*ghost);
        // The routine belongs to the panel, so OnBeforeHide stops it. Starting it only here means
        // that a tap whose video brings no reward leaves the button ready.
        panel->StartRoutine(CooldownMask::Run(panel->engine().time(), button, mask, kAdButtonCooldown));
    });
}

}  // namespace hushvale
