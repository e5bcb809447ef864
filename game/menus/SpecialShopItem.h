#pragma once

#include <string>

#include "game/hud/UpLevelItemUI.h"
#include "game/match/GameEnums.h"

namespace hushvale {

class SpecialShopPanel;

// A card of the workshop: one special prop bought with special coins into the stock that the
// build menu's special entries build from.
class SpecialShopItem final : public UpLevelItemUI {
public:
    static void Register(engine::ComponentRegistry& registry);

    void OnClickBuy() override;
    void SetItem(std::string_view propName, int level) override;
    // The special price; the coin and power prices of a match are not the shop's.
    void UpdatePriceInfo() override;
    // Affordable by the saved special coins; the stock of now.
    void RefreshState() override;

    const std::string& Key() const { return PropName; }
    void SetPanel(SpecialShopPanel* panel) { mSpecialShopPanel = panel; }

protected:
    void OnCreated() override;

private:
    std::string PropName;
    PropType propType = PropType::Base;
    engine::Handle<engine::Text> HaveNumberText;
    int Level = 1;
    engine::Handle<SpecialShopPanel> mSpecialShopPanel;
};

}  // namespace hushvale
