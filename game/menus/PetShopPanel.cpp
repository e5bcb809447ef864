/*
 * Builds the pet cards once, in Awake, by cloning a template for each record of the pet table, and
 * from then on only refreshes them. A card reports its change to the page, which redraws all
 * cards, so the pet equipped before loses its tag as the new one gains it.
 */
#include "game/menus/PetShopPanel.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/Instantiator.h"
#include "game/data/ConfigController.h"
#include "game/menus/PetShopItem.h"

namespace hushvale {

void PetShopPanel::Register(engine::ComponentRegistry& registry) {
    PetShopItem::Register(registry);
    registry.Register<PetShopPanel>("PetShopPanel").Field("petItemTemplate", &PetShopPanel::petItemTemplate);
}

void PetShopPanel::Awake() {
    PetShopItem* original = petItemTemplate.Get();
    const ConfigController* config = ConfigController::Instance();
    if (!original || !config) return;
    for (const SinglePetConfig& pet : config->GetAllPetConfig()) {
        engine::GameObject* copy =
            engine::Instantiator::Clone(original->gameObject(), {.parent = original->transform().parent()});
        auto* card = copy ? copy->GetComponent<PetShopItem>() : nullptr;
        if (!card) continue;
        card->SetItem(pet);
        // Holds the page by plain pointer, so the page must still exist whenever a card can be
        // clicked.
        card->OnClickTotal = [this](PetItemClickType) { RefreshState(); };
        mPetItemList.emplace_back(card);
    }
    // Hidden only after the loop, so the copies are taken before the template is switched off.
    original->gameObject().SetActive(false);
}

void PetShopPanel::RefreshState() {
    for (const engine::Handle<PetShopItem>& card : mPetItemList) {
        if (PetShopItem* item = card.Get()) item->RefreshState();
    }
}

}  // namespace hushvale
