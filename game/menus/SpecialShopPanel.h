/*
 * Declares the shop page that holds its prop cards by handle and refreshes them together.
 */
#pragma once

#include <vector>

#include "engine/core/Handle.h"
#include "game/menus/ShopPanelParent.h"

namespace engine {
class ComponentRegistry;
}

namespace hushvale {

class SpecialShopItem;

// The workshop page: the special-prop cards authored below it.
class SpecialShopPanel final : public ShopPanelParent {
public:
    static void Register(engine::ComponentRegistry& registry);

    // Runs when the page is opened and after a buy click on one of its cards.
    void RefreshState() override;
    const std::vector<engine::Handle<SpecialShopItem>>& Cards() const { return mSpecialItemList; }

protected:
    void Awake() override;

private:
    // Filled once in Awake; a card added afterwards is not refreshed.
    std::vector<engine::Handle<SpecialShopItem>> mSpecialItemList;
};

}  // namespace hushvale
