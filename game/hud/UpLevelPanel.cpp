/*
 * Decides which of three entries a prop's menu offers, fills them and fits the menu's height to
 * their number. SetItem takes either the next-level or the top-level path, and both pass through
 * Show. Show switches the entries and reports which of the wanted ones exist, and the callers fill
 * just those. The affordable look is updated apart from this, through RefreshState.
 */
#include "game/hud/UpLevelPanel.h"

#include "engine/core/GameObject.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/data/ConfigController.h"
#include "game/data/LocalizationMgr.h"
#include "game/data/PropConfig.h"
#include "game/hud/DestroyItemUI.h"
#include "game/hud/UpLevelItemUI.h"
#include "game/hud/UpLevelItemUI_WatchAD.h"
#include "game/match/GameMain.h"
#include "game/presentation/SetShown.h"

namespace hushvale {
void UpLevelPanel::Register(engine::ComponentRegistry& registry) {
    registry.Register<UpLevelPanel>("UpLevelPanel")
        .Field("parentRect", &UpLevelPanel::parentRect)
        .Field("mUpLevelItemUI", &UpLevelPanel::mUpLevelItemUI)
        .Field("mUpLevelItemUI_AD", &UpLevelPanel::mUpLevelItemUI_AD)
        .Field("mDestroyItemUI", &UpLevelPanel::mDestroyItemUI)
        .Field("mTitle", &UpLevelPanel::mTitle)
        .Field("propNameText", &UpLevelPanel::propNameText)
        .Field("propDes", &UpLevelPanel::propDes);
}

UpLevelItemUI* UpLevelPanel::UpgradeEntry() const {
    return mUpLevelItemUI.Get();
}

UpLevelItemUI_WatchAD* UpLevelPanel::VideoEntry() const {
    return mUpLevelItemUI_AD.Get();
}

DestroyItemUI* UpLevelPanel::DestroyEntry() const {
    return mDestroyItemUI.Get();
}

void UpLevelPanel::SetItem(std::string_view propName, int level, bool isMaxLevel) {
    // The title and the name with description exclude each other: below the top level the entries
    // carry the prop's texts, at the top the panel shows them itself.
    SetShown(mTitle.Get(), !isMaxLevel);
    SetShown(propNameText, isMaxLevel);
    SetShown(propDes, isMaxLevel);
    if (isMaxLevel)
        ShowTopLevel(propName, level);
    else
        ShowNextLevel(propName, level);
}

UpLevelPanel::Entries UpLevelPanel::NextLevelEntries(std::string_view propName) {
    const ConfigController* config = ConfigController::Instance();
    const PropConfig* prop = config ? config->GetPropConfig(propName) : nullptr;
    // A prop that is not configured is handled as PropType::Base, so the menu still gets a layout.
    const PropType type = prop ? prop->propType : PropType::Base;
    if (type == PropType::小床) return {.upgrade = true};
    if (type == PropType::铁门) return {.upgrade = true, .video = true};
    // Special props have one level only.
    if (GameMain::IsSpecialProp(type)) return {.destroy = true};
    return {.upgrade = true, .destroy = true};
}

// The handles are used without a null check because Show has already cleared the flag of an entry
// that is missing. Testing the wanted flags instead of the returned ones would lose that
// protection.
void UpLevelPanel::ShowNextLevel(std::string_view propName, int level) {
    const Entries entries = Show(NextLevelEntries(propName));
    if (entries.upgrade) mUpLevelItemUI->SetItem(propName, level);
    if (entries.video) mUpLevelItemUI_AD->SetItem(propName, level);
    if (entries.destroy) mDestroyItemUI->SetItem(propName, level, false);
}

void UpLevelPanel::ShowTopLevel(std::string_view propName, int level) {
    // The last argument tells the remove entry whether the prop is at its top level; ShowNextLevel
    // passes false.
    if (Show({.destroy = true}).destroy) mDestroyItemUI->SetItem(propName, level, true);
    const ConfigController* config = ConfigController::Instance();
    const SingleProp* record = config ? config->GetSinglePropConfig(propName, level) : nullptr;
    // Without a record the name and description keep their earlier texts, though the remove entry
    // has already been set.
    if (!record) return;
    if (engine::Text* name = propNameText.Get()) name->SetText(LocalizationMgr::GetString(record->propName));
    if (engine::Text* description = propDes.Get())
        description->SetText(LocalizationMgr::GetString(record->content));
}

// The template gives every entry; a missing one counts as not shown.
UpLevelPanel::Entries UpLevelPanel::Show(const Entries& wanted) {
    // Missing entries are taken out before the height is worked out. A door wants two entries and
    // gets 500 + 2 * 200 = 900; if its video entry were missing, the count would be 1 and the
    // height 700.
    const Entries entries{.upgrade = wanted.upgrade && mUpLevelItemUI.Get(),
                          .video = wanted.video && mUpLevelItemUI_AD.Get(),
                          .destroy = wanted.destroy && mDestroyItemUI.Get()};
    SetShown(mUpLevelItemUI, entries.upgrade);
    SetShown(mUpLevelItemUI_AD, entries.video);
    SetShown(mDestroyItemUI, entries.destroy);
    // Only the height follows the entries; the width stays as it is.
    if (engine::RectTransform* root = parentRect.Get())
        root->SetSizeDelta({root->sizeDelta().x, HeightFor(entries.Count())});
    return entries;
}

void UpLevelPanel::RefreshState() {
    UpLevelItemUI* upgrade = mUpLevelItemUI.Get();
    // A hidden entry is skipped, since it still holds whatever prop it showed last. The video and
    // remove entries are not refreshed here.
    if (upgrade && upgrade->gameObject().activeSelf()) upgrade->RefreshState();
}

}  // namespace hushvale
