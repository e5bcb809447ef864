/*
 * Sets a build entry up from its template and passes a purchase to the HUD by prop name. After a
 * click the owning panel, if one is set, refreshes its entries together.
 */
#include "game/hud/BuildItemUI.h"

#include <algorithm>

#include "engine/resources/ComponentRegistry.h"
#include "game/hud/BuildPanel.h"
#include "game/hud/Panel_Game.h"

namespace hushvale {

void BuildItemUI::Register(engine::ComponentRegistry& registry) {
    RegisterBuildFields(registry.Register<BuildItemUI>("BuildItemUI"));
}

void BuildItemUI::OnCreated() {
    UpLevelItemUI::OnCreated();
    // This call is virtual, so a derived entry's SetItem runs during creation.
    if (!PropName.empty()) SetItem(PropName, std::max(Level, 1));
}

void BuildItemUI::SetBuildPanel(BuildPanel* panel) {
    mBulidPanel = panel;
}

void BuildItemUI::OnClickBuy() {
    if (Panel_Game* hud = Hud()) hud->OnClickBuyItem(PropName);
    RefreshPanel();
}

void BuildItemUI::RefreshPanel() const {
    if (BuildPanel* panel = mBulidPanel.Get()) panel->RefreshState();
}

}  // namespace hushvale
