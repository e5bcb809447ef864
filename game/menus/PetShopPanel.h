#pragma once

#include <vector>

#include "engine/core/Handle.h"
#include "game/menus/ShopPanelParent.h"

namespace engine {
class ComponentRegistry;
}

namespace hushvale {

class PetShopItem;

// The pet page: one card per pet of the pet table, in its order, cloned from the template.
class PetShopPanel final : public ShopPanelParent {
public:
    static void Register(engine::ComponentRegistry& registry);

    void RefreshState() override;
    const std::vector<engine::Handle<PetShopItem>>& Cards() const { return mPetItemList; }

protected:
    void Awake() override;

private:
    engine::Handle<PetShopItem> petItemTemplate;
    std::vector<engine::Handle<PetShopItem>> mPetItemList;
};

}  // namespace hushvale
