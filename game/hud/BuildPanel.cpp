/*
 * Collects the build entries beneath the panel once, in Awake, and gives each a link back. From
 * then on a purchase in one entry can refresh them all through the panel, as can showing it.
 * Before Awake the list is empty and a refresh does nothing.
 */
#include "game/hud/BuildPanel.h"

#include "engine/core/GameObject.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/ui/RectTransform.h"
#include "game/hud/BuildItemUI.h"

namespace hushvale {

void BuildPanel::Register(engine::ComponentRegistry& registry) {
    registry.Register<BuildPanel>("BuildPanel")
        .Field("BGHeight", &BuildPanel::BGHeight)
        .Field("parentRoot", &BuildPanel::parentRoot);
}

void BuildPanel::Awake() {
    for (BuildItemUI* item : gameObject().GetComponentsInChildren<BuildItemUI>(true)) {
        item->SetBuildPanel(this);
        mBuildItemList.emplace_back(item);
    }
}

void BuildPanel::SetParentRoot(engine::RectTransform* root) {
    parentRoot = root;
}

bool BuildPanel::IsShown() const {
    return gameObject().activeSelf();
}

void BuildPanel::Show(bool open) {
    gameObject().SetActive(open);
    // Hiding stops here, so the root keeps its last height.
    if (!open) return;
    if (engine::RectTransform* root = parentRoot.Get())
        root->SetSizeDelta({root->sizeDelta().x, static_cast<float>(BGHeight)});
    RefreshState();
}

void BuildPanel::RefreshState() {
    for (const auto& handle : mBuildItemList) {
        // An entry whose handle no longer resolves is skipped.
        if (BuildItemUI* item = handle.Get()) item->RefreshState();
    }
}

}  // namespace hushvale
