/*
 * Shows one special prop with its price and stock and sells it for special coins. OnCreated feeds
 * the authored name to SetItem, which fills the base information, then the price, then the state
 * read from the save. OnClickBuy looks the record up afresh, stores the purchase and only then
 * announces it. A purchase lowers the balance that all cards share, so it ends with a refresh of
 * the whole page when the card has one.
 */
#include "game/menus/SpecialShopItem.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/ui/Text.h"
#include "framework/audio/QirMusicDefine.h"
#include "game/data/ConfigController.h"
#include "game/data/GameData.h"
#include "game/data/PropConfig.h"
#include "game/hud/PriceLine.h"
#include "game/match/EnumNames.h"
#include "game/match/GameResponse.h"
#include "game/menus/MenuServices.h"
#include "game/menus/SpecialShopPanel.h"
#include "game/popups/TipController.h"
#include "game/services/EventMgr.h"
#include "game/data/TextSlots.h"

namespace hushvale {
namespace {

constexpr std::string_view kNotEnoughTip = "Not enough Brumble Coins.";
constexpr std::string_view kRefusedSound = "提示条件不足";
constexpr int kTipSeconds = 1;

}  // namespace

void SpecialShopItem::Register(engine::ComponentRegistry& registry) {
    RegisterFields(registry.Register<SpecialShopItem>("SpecialShopItem"))
        .Field("PropName", &SpecialShopItem::PropName)
        .Field("propType", &SpecialShopItem::propType, EnumEntries<PropType>())
        .Field("HaveNumberText", &SpecialShopItem::HaveNumberText);
}

void SpecialShopItem::OnCreated() {
    UpLevelItemUI::OnCreated();
    Level = 1;
    if (!PropName.empty()) SetItem(PropName, Level);
}

void SpecialShopItem::SetItem(std::string_view propName, int level) {
    // When the base class cannot take the prop, the price and state are left as they were.
    if (!UpdateBaseInfo(propName, level)) return;
    UpdatePriceInfo();
    RefreshState();
}

void SpecialShopItem::UpdatePriceInfo() {
    if (!m_singleProp) return;
    // The special price uses the coin line inherited from the base card; the power line is given
    // 0.
    PriceLine::Show(priceCoinText, priceCoinImg, m_singleProp->priceSpecial);
    PriceLine::Show(pricePowerText, pricePowerImg, 0);
}

void SpecialShopItem::RefreshState() {
    const GameData* save = MenuServices::SaveData();
    if (!save) return;
    // Uses the same limit as OnClickBuy, so a card shown as affordable is one the click accepts
    // while the balance stays the same.
    if (m_singleProp) SetAffordable(save->SpecialCoin >= m_singleProp->priceSpecial);
    if (engine::Text* owned = HaveNumberText.Get()) owned->SetText(std::to_string(save->GetTochonologyNumber(PropName)));
}

void SpecialShopItem::OnClickBuy() {
    const ConfigController* config = ConfigController::Instance();
    const SingleProp* record = config ? config->GetSinglePropConfig(PropName, Level) : nullptr;
    if (!record) {
        engine::Log::Error(TextSlots::Fill(TextSlots::Fill("无法花Brumble币购买 没有找到该道具{0}等级{1}的配置", PropName),
                                           std::to_string(Level), TextSlots::kSecond));
        return;
    }
    // The two fields are authored separately, and the purchase uses both: the stock grows under
    // PropName while the event carries propType. A mismatch would stock one prop and announce
    // another.
    if (EnumName(propType) != PropName) {
        engine::Log::Error(TextSlots::Fill(TextSlots::Fill("propType：{0}和PropName{1} 道具类型不符合,无法购买",
                                                           EnumName(propType)),
                                           PropName, TextSlots::kSecond));
        return;
    }
    GameData* save = MenuServices::SaveData();
    if (!save) return;
    // A balance equal to the price is enough: 10 coins at a price of 10 buy the prop and leave 0,
    // while 9 are refused.
    if (save->SpecialCoin < record->priceSpecial) {
        MenuServices::PlaySound(kRefusedSound);
        TipController::ShowTip(MenuServices::Localized(kNotEnoughTip), kTipSeconds);
    } else {
        save->AddSpecilCoin(-record->priceSpecial);
        save->AddTeconologyNumber(PropName);
        MenuServices::Save();
        MenuServices::PlaySound(framework::QirMusicDefine::BuySuccess);
        // Raised after the deduction and the save, so listeners receive the new balance.
        GameResponse::OnUserCoinChange.Raise(save->SpecialCoin, save->GhostCoin);
        EventMgr::SendBuyProp(propType);
    }
    // Runs after a refusal too. The page's refresh includes this card, so the card refreshes
    // itself only when it has no page.
    if (SpecialShopPanel* page = mSpecialShopPanel.Get())
        page->RefreshState();
    else
        RefreshState();
}

}  // namespace hushvale
