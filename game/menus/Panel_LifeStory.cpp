/*
 * Lists the player's lifetime counters under the level bar. The rows are built once in OnInit, by
 * cloning a template row for each entry of the life-story table, and OnBeforeShow then refreshes
 * their values and the bar from the current data at each showing. An entry added to the table thus
 * gets its row without a change here.
 */
#include "game/menus/Panel_LifeStory.h"

#include "engine/core/GameObject.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/Instantiator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/audio/QirMusicDefine.h"
#include "game/data/ConfigController.h"
#include "game/menus/LevelBar.h"
#include "game/menus/LifeStoryItem.h"
#include "game/menus/MenuServices.h"
#include "game/popups/PopupButton.h"

namespace hushvale {

void Panel_LifeStory::Register(engine::ComponentRegistry& registry) {
    LifeStoryItem::Register(registry);
    registry.Register<Panel_LifeStory>("Panel_LifeStory")
        .Field("closeBtn", &Panel_LifeStory::closeBtn)
        .Field("ExpImg", &Panel_LifeStory::ExpImg)
        .Field("currentLvText", &Panel_LifeStory::currentLvText)
        .Field("nextLvText", &Panel_LifeStory::nextLvText)
        .Field("mLifeItem", &Panel_LifeStory::mLifeItem);
}

void Panel_LifeStory::OnInitProperty(framework::UIWindowProperty& property) {
    property.windowType = framework::UIWindowType::Normal2;
    property.bgMaskMode = framework::UIWindowBgMaskMode::Normal;
}

void Panel_LifeStory::OnInit() {
    PopupButton::Bind(*this, closeBtn.Get(), framework::QirMusicDefine::CloseWindow, [this] { OnClickCloseBtn(); });
    LifeStoryItem* row = mLifeItem.Get();
    const ConfigController* config = ConfigController::Instance();
    // The close button is bound before this return, so the window can still be closed when no rows
    // can be built.
    if (!row || !config) return;
    for (const OneStoryConfig& entry : config->GetAllLifeStoryConfig()) {
        // Cloned under the template's own parent, so the copies join the same list in table order.
        engine::GameObject* copy =
            engine::Instantiator::Clone(row->gameObject(), {.parent = row->transform().parent()});
        auto* item = copy ? copy->GetComponent<LifeStoryItem>() : nullptr;
        // A copy that fails, or lacks the component, costs only its own row.
        if (!item) continue;
        item->SetItem(entry);
        runtimeItems.emplace_back(item);
    }
    // Hidden after the loop, so the copies are taken from the template as it was authored.
    row->gameObject().SetActive(false);
}

void Panel_LifeStory::OnBeforeShow(const framework::Qir_WindowParamPtr&) {
    for (const engine::Handle<LifeStoryItem>& row : runtimeItems) {
        // The rows are held by handle, and one that no longer exists is skipped.
        if (LifeStoryItem* item = row.Get()) item->UpdateInfo();
    }
    LevelBar::Show(MenuServices::SaveData(), ExpImg.Get(), currentLvText.Get(), nextLvText.Get());
}

}  // namespace hushvale
