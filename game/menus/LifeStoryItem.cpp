/*
 * Fills one life-story row from a configuration entry and the save. SetItem stores the entry and
 * sets the icon, then leaves the texts to UpdateInfo, which can be called again alone when the
 * counter or language changes.
 */
#include "game/menus/LifeStoryItem.h"

#include "engine/resources/ComponentRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/GameData.h"
#include "game/menus/MenuServices.h"

namespace hushvale {

void LifeStoryItem::Register(engine::ComponentRegistry& registry) {
    registry.Register<LifeStoryItem>("LifeStoryItem")
        .Field("head", &LifeStoryItem::head)
        .Field("englishKey", &LifeStoryItem::englishKey)
        .Field("number", &LifeStoryItem::number);
}

void LifeStoryItem::SetItem(const OneStoryConfig& entry) {
    // The row keeps its own copy, so UpdateInfo and Type do not depend on the caller's entry.
    oneStoryConfig = entry;
    if (engine::Image* icon = head.Get()) {
        icon->SetSprite(MenuServices::UiSprite(entry.mHead.name));
        icon->SetNativeSize();
    }
    UpdateInfo();
}

// The title too: the language may have changed since the row was made.
void LifeStoryItem::UpdateInfo() {
    if (engine::Text* title = englishKey.Get()) title->SetText(MenuServices::Localized(oneStoryConfig.mEnglishKey));
    const GameData* save = MenuServices::SaveData();
    // The stored record is shown as the save returns it; without a save the row shows "0".
    if (engine::Text* value = number.Get()) value->SetText(save ? save->GetLifeStoryRecord(oneStoryConfig.mType) : "0");
}

}  // namespace hushvale
