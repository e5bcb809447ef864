/*
 * Gathers the prop cards below the page once, in Awake, and gives each a link back, so that a
 * purchase on one card can refresh them all.
 */
#include "game/menus/SpecialShopPanel.h"

#include "engine/core/GameObject.h"
#include "engine/resources/ComponentRegistry.h"
#include "game/menus/SpecialShopItem.h"

namespace hushvale {

void SpecialShopPanel::Register(engine::ComponentRegistry& registry) {
    SpecialShopItem::Register(registry);
    registry.Register<SpecialShopPanel>("SpecialShopPanel");
}

void SpecialShopPanel::Awake() {
    // Passing true includes cards that are inactive at this moment; without it they would have no
    // page and miss its refreshes.
    for (SpecialShopItem* card : gameObject().GetComponentsInChildren<SpecialShopItem>(true)) {
        card->SetPanel(this);
        mSpecialItemList.emplace_back(card);
    }
}

void SpecialShopPanel::RefreshState() {
    for (const engine::Handle<SpecialShopItem>& card : mSpecialItemList) {
        if (SpecialShopItem* item = card.Get()) item->RefreshState();
    }
}

}  // namespace hushvale
