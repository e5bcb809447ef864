/*
 * Keeps a stock-bound build entry in step with two figures, the player's saved stock and the
 * number already standing in the room, and turns a tap into a tip or a purchase. Both figures are
 * read afresh on each refresh and tap, so nothing here has to be kept in sync. Redraws come from a
 * new item, a state refresh, a tap that reaches the purchase and the build-finished notification.
 * Spending the stock is left to Panel_Game::OnClickBuyItem.
 */
#include "game/hud/BuildSpecialItemUI.h"

#include <string>

#include "engine/resources/ComponentRegistry.h"
#include "engine/ui/Text.h"
#include "game/data/GameSaveController.h"
#include "game/data/LocalizationMgr.h"
#include "game/economy/BuildController.h"
#include "game/hud/Panel_Game.h"
#include "game/hud/PlayerRoom.h"
#include "game/match/GameMain.h"
#include "game/match/GameResponse.h"
#include "game/popups/TipController.h"

namespace hushvale {
namespace {

// Both tips are looked up by their English text, so rewording one here also changes its
// localization key.
constexpr std::string_view kNotOwnedTip = "Don't own the item,please go to the Brumble store to buy it";
constexpr std::string_view kLimitTip = "The number of buildings has reached the limit";
constexpr int kTipSeconds = 1;

}  // namespace

void BuildSpecialItemUI::Register(engine::ComponentRegistry& registry) {
    RegisterBuildFields(registry.Register<BuildSpecialItemUI>("BuildSpecialItemUI"))
        .Field("HaveNumberText", &BuildSpecialItemUI::HaveNumberText)
        .Field("CanBuildNumberText", &BuildSpecialItemUI::CanBuildNumberText);
}

void BuildSpecialItemUI::OnCreated() {
    BuildItemUI::OnCreated();
    GameResponse::OnBuildOrUpgradeFinished.Subscribe(*this, [this] { RefreshCounts(); });
}

void BuildSpecialItemUI::SetItem(std::string_view propName, int level) {
    BuildItemUI::SetItem(propName, level);
    RefreshCounts();
}

void BuildSpecialItemUI::RefreshState() {
    if (!m_singleProp || !PlayerRoom::Builder()) return;
    // At a limit of 2 with 2 standing, 2 < 2 fails and the entry shows as unaffordable however
    // full the purse is. Stock is not part of this test; OnClickBuy checks it.
    SetAffordable(BuiltCount() < Limit() && CanAffordShown());
    RefreshCounts();
}

void BuildSpecialItemUI::OnClickBuy() {
    Panel_Game* hud = Hud();
    if (!hud) return;
    // Stock is tested before the limit, so a player who owns none is told so even when the room is
    // full.
    if (OwnCount() <= 0) {
        TipController::ShowTip(LocalizationMgr::GetString(kNotOwnedTip), kTipSeconds);
    } else if (BuiltCount() >= Limit()) {
        TipController::ShowTip(LocalizationMgr::GetString(kLimitTip), kTipSeconds);
    } else {
        hud->OnClickBuyItem(PropName);
        RefreshPanel();
        RefreshCounts();
    }
}

int BuildSpecialItemUI::OwnCount() const {
    GameSaveController* save = GameSaveController::InstanceNotAutoCreate();
    // Without a save the stock reads 0, which sends OnClickBuy to the not-owned tip.
    return save ? save->GData().GetTochonologyNumber(PropName) : 0;
}

int BuildSpecialItemUI::BuiltCount() const {
    const BuildController* builder = PlayerRoom::Builder();
    return builder ? builder->FindPropNumberInRoom(PropName, 1) : 0;
}

int BuildSpecialItemUI::Limit() const {
    return GameMain::GetBuildSpecialLimit(PropName);
}

void BuildSpecialItemUI::RefreshCounts() {
    if (engine::Text* own = HaveNumberText.Get()) own->SetText(std::to_string(OwnCount()));
    if (engine::Text* built = CanBuildNumberText.Get())
        built->SetText(LocalizationMgr::GetString("Built") + " " + std::to_string(BuiltCount()) + "/" +
                       std::to_string(Limit()));
}

}  // namespace hushvale
