/*
 * Fills one menu entry from a prop's configuration and remembers what it shows, so that prices,
 * affordability, clicks and a language switch all work on the same record. SetItem looks the
 * record up through UpdateBaseInfo and then writes the prices. The buy button's look is a separate
 * step: it changes in RefreshState, not in SetItem. A click passes the prop's key to the
 * Panel_Game found above the entry in the hierarchy.
 */
#include "game/hud/UpLevelItemUI.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/ConfigController.h"
#include "game/data/LocalizationMgr.h"
#include "game/data/PropConfig.h"
#include "game/economy/BuildController.h"
#include "game/hud/ImgStateCtr.h"
#include "game/hud/Panel_Game.h"
#include "game/hud/PlayerRoom.h"
#include "game/hud/PriceLine.h"
#include "game/hud/PropInfoText.h"
#include "game/survivors/BaseCharactor.h"
#include "game/world/WorldSprites.h"

namespace hushvale {
namespace {

void SetLabel(const engine::Handle<engine::Text>& label, const std::string& text) {
    if (engine::Text* shown = label.Get()) shown->SetText(text);
}

void ShowSprite(engine::Image& image, const SpriteRef& sprite) {
    image.SetSprite(WorldSprites::Get(sprite.name, AtlasType::道具));
    image.SetNativeSize();
}

}  // namespace

void UpLevelItemUI::Register(engine::ComponentRegistry& registry) {
    RegisterFields(registry.Register<UpLevelItemUI>("UpLevelItemUI"));
}

void UpLevelItemUI::OnCreated() {
    if (engine::Button* button = BuyButton()) button->onClick().Subscribe(*this, [this] { OnClickBuy(); });
    // Entries live as long as the match screen, across a language switch in the settings.
    LocalizationMgr::OnLocalLize.Subscribe(*this, [this] { RefillTexts(); });
}

// Does nothing until an item has been set once. SetItem is virtual, so an entry that adds its own
// text to the description gets that translated again as well.
void UpLevelItemUI::RefillTexts() {
    if (!m_singleProp) return;
    const std::string propName = mShownPropName;  // SetItem writes it again
    SetItem(propName, mShownLevel);
}

// The button sits on the same object as the state image, so one handle serves both.
engine::Button* UpLevelItemUI::BuyButton() const {
    const ImgStateCtr* state = buyState.Get();
    return state ? state->gameObject().GetComponent<engine::Button>() : nullptr;
}

void UpLevelItemUI::OnClickBuy() {
    // The false marks a purchase without a video; the video entry passes true.
    if (Panel_Game* hud = Hud(); hud && mPropConfig) hud->OnClickUpgradeItem(mPropConfig->Key(), false);
}

void UpLevelItemUI::SetItem(std::string_view propName, int level) {
    if (UpdateBaseInfo(propName, level)) UpdatePriceInfo();
}

// The whole lookup is finished before a member is written. When it fails, the entry keeps its
// former prop, record, name and level together, and the price step is skipped.
bool UpLevelItemUI::UpdateBaseInfo(std::string_view propName, int level) {
    const ConfigController* config = ConfigController::Instance();
    const PropConfig* propConfig = config ? config->GetPropConfig(propName) : nullptr;
    const SingleProp* record = propConfig ? propConfig->GetLevel(level) : nullptr;
    if (!record) return false;
    mPropConfig = propConfig;
    m_singleProp = record;
    mShownPropName = propName;
    mShownLevel = level;
    SetLabel(PropNameText, PropInfoText::DisplayName(*record));
    ShowPicture(*record);
    SetDescription(PropInfoText::Description(*propConfig, *record));
    return true;
}

void UpLevelItemUI::SetDescription(const std::string& text) {
    SetLabel(PropDescription, text);
}

// In a two-part picture sprite2 is the body and sprite the head; otherwise sprite alone goes on
// the body and the head is hidden. If the entry has no head image, a two-part record shows its
// sprite on the body.
void UpLevelItemUI::ShowPicture(const SingleProp& record) {
    engine::Image* body = defaultSpriteRender.Get();
    engine::Image* head = headSpriteRender.Get();
    const bool twoParts = !record.sprite2.IsEmpty() && head;
    if (body) ShowSprite(*body, twoParts ? record.sprite2 : record.sprite);
    if (!head) return;
    head->gameObject().SetActive(twoParts);
    if (twoParts) ShowSprite(*head, record.sprite);
}

void UpLevelItemUI::UpdatePriceInfo() {
    if (!m_singleProp) return;
    PriceLine::Show(priceCoinText, priceCoinImg, m_singleProp->priceCoin);
    PriceLine::Show(pricePowerText, pricePowerImg, m_singleProp->priceElectricity);
}

void UpLevelItemUI::RefreshState() {
    // Without a builder the button keeps its last look instead of turning grey.
    if (!m_singleProp || !PlayerRoom::Builder()) return;
    SetAffordable(CanAffordShown());
}

// An exact match is enough: for a price of 100 coins and 0 power, 100 coins pass and 99 fail. The
// condition is checked for the level of the shown record, not for the prop's present level.
bool UpLevelItemUI::CanAffordShown() const {
    const BaseCharactor* survivor = PlayerRoom::Survivor();
    BuildController* builder = PlayerRoom::Builder();
    if (!m_singleProp || !mPropConfig || !survivor || !builder) return false;
    return survivor->Coin() >= m_singleProp->priceCoin &&
           survivor->Power() >= m_singleProp->priceElectricity &&
           builder->CheckCondition(mPropConfig->Key(), m_singleProp->level);
}

void UpLevelItemUI::SetAffordable(bool affordable) {
    if (ImgStateCtr* state = buyState.Get()) state->SetState(affordable);
}

// Reads the look set by the last refresh, so it can lag behind the survivor's coins until
// RefreshState runs again.
bool UpLevelItemUI::IsAffordable() const {
    const ImgStateCtr* state = buyState.Get();
    return state && state->State();
}

// Null when the entry is not under a Panel_Game, so callers check it.
Panel_Game* UpLevelItemUI::Hud() const {
    return gameObject().GetComponentInParent<Panel_Game>();
}

}  // namespace hushvale
