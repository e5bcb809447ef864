/*
 * Shows what removing a prop pays back and passes the tap on: SetItem picks the level record, and
 * OnClickDestroy hands that same record to the parent Panel_Game, so the amount shown and the
 * amount paid come from one price.
 */
#include "game/hud/DestroyItemUI.h"

#include "engine/core/GameObject.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/ConfigController.h"
#include "game/data/PropConfig.h"
#include "game/hud/Panel_Game.h"
#include "game/hud/PriceLine.h"

namespace hushvale {

void DestroyItemUI::Register(engine::ComponentRegistry& registry) {
    registry.Register<DestroyItemUI>("DestroyItemUI")
        .Field("priceCoinText", &DestroyItemUI::priceCoinText)
        .Field("priceCoinImg", &DestroyItemUI::priceCoinImg)
        .Field("pricePowerText", &DestroyItemUI::pricePowerText)
        .Field("pricePowerImg", &DestroyItemUI::pricePowerImg)
        .Field("clickBtn", &DestroyItemUI::clickBtn);
}

void DestroyItemUI::Awake() {
    if (engine::Button* button = clickBtn.Get())
        button->onClick().Subscribe(*this, [this] { OnClickDestroy(); });
}

void DestroyItemUI::SetItem(std::string_view propName, int level, bool isMaxLevel) {
    const ConfigController* config = ConfigController::Instance();
    mPropConfig = config ? config->GetPropConfig(propName) : nullptr;
    // An upgrade target is one above the present level and is stepped back: SetItem(name, 3,
    // false) reads level 2, while SetItem(name, 3, true) reads level 3.
    m_singleProp = mPropConfig ? mPropConfig->GetLevel(isMaxLevel ? level : level - 1) : nullptr;
    // With no record the old labels stay, but m_singleProp is null, so a tap does nothing.
    if (!m_singleProp) return;
    PriceLine::Show(priceCoinText, priceCoinImg, Refund(m_singleProp->priceCoin));
    PriceLine::Show(pricePowerText, pricePowerImg, Refund(m_singleProp->priceElectricity));
}

void DestroyItemUI::OnClickDestroy() {
    Panel_Game* hud = gameObject().GetComponentInParent<Panel_Game>();
    if (hud && m_singleProp && mPropConfig) hud->OnClickDestroyItem(*m_singleProp, *mPropConfig);
}

}  // namespace hushvale
