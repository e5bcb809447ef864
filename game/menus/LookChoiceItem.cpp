/*
 * Handles a look card's marks and its press. The marks are also the card's state: IsLocked and
 * IsSelected read whether the mark objects are active. A press on an unlocked card goes straight
 * to Choose; on a locked one Choose waits for the video's callback. Choose stores the look, saves
 * and then tells the panel.
 */
#include "game/menus/LookChoiceItem.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/data/GameData.h"
#include "game/hud/RewardedVideo.h"
#include "game/menus/LookSave.h"
#include "game/menus/MenuServices.h"

namespace hushvale {
namespace {

constexpr std::string_view kSelectSound = "CommonSelect #1";

}  // namespace

void LookChoiceItem::Awake() {
    if (engine::Button* button = selectedBtn.Get())
        button->onClick().Subscribe(*this, [this] { OnClickSelectedBtn(); });
}

void LookChoiceItem::SetItem(int configID, engine::SpritePtr picture) {
    charactorConfigID = configID;
    if (engine::Image* image = sp.Get()) {
        image->SetSprite(std::move(picture));
        image->SetNativeSize();
    }
}

// Unlocking a look in the save does not touch this mark; it changes only when this is called.
void LookChoiceItem::SetUnLock(bool unlocked) {
    if (engine::GameObject* mark = adTag.Get()) mark->SetActive(!unlocked);
}

void LookChoiceItem::SetSelected(bool selected) {
    if (engine::GameObject* mark = usingTag.Get()) mark->SetActive(selected);
}

// A card without an advertisement mark counts as unlocked, so a press chooses it directly.
bool LookChoiceItem::IsLocked() const {
    const engine::GameObject* mark = adTag.Get();
    return mark && mark->activeSelf();
}

bool LookChoiceItem::IsSelected() const {
    const engine::GameObject* mark = usingTag.Get();
    return mark && mark->activeSelf();
}

void LookChoiceItem::OnClickSelectedBtn() {
    MenuServices::PlaySound(kSelectSound);
    if (!IsLocked()) {
        Choose();
        return;
    }
    // The callback may run after the card has been destroyed, so it holds a handle and not `this`.
    engine::Handle<LookChoiceItem> self(this);
    const AdVideoSceneName placement =
        Kind() == CharactorType::Ghost ? AdVideoSceneName::解锁鬼角色 : AdVideoSceneName::解锁角色;
    RewardedVideo::Watch(placement, [self] {
        LookChoiceItem* card = self.Get();
        GameData* save = MenuServices::SaveData();
        if (!card || !save) return;
        // Needs no save of its own, since Choose saves right after it.
        LookSave::Unlock(*save, card->Kind(), card->charactorConfigID);
        card->Choose();
    });
}

void LookChoiceItem::Choose() {
    if (GameData* save = MenuServices::SaveData()) LookSave::SetChoice(*save, Kind(), charactorConfigID);
    MenuServices::Save();
    // Comes last, so the panel reads a save that already holds the new choice.
    Notify();
}

void LookChoiceItem::Notify() {
    // A copy: the panel may rebuild what holds this card's action.
    if (ClickAction action = OnClickSelectedBtnAction) action(*this);
}

}  // namespace hushvale
