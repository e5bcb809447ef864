/*
 * Shows one pet record as a card and turns clicks on its three buttons into changes of the save.
 * SetItem binds the record; whether the pet is unlocked or equipped is then worked out from the
 * save each time, so the card keeps no flag that could go stale. A click that is accepted changes
 * and stores the save first and then calls Notify, which tells the page before the card redraws
 * itself. Equipping writes the single PetChoiceId, so two pets cannot be equipped at once.
 */
#include "game/menus/PetShopItem.h"

#include "engine/core/GameObject.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/audio/QirMusicDefine.h"
#include "game/data/GameData.h"
#include "game/hud/RewardedVideo.h"
#include "game/menus/MenuServices.h"
#include "game/popups/TipController.h"
#include "game/presentation/SetShown.h"

namespace hushvale {
namespace {

constexpr std::string_view kErrorTip = "Error";
constexpr int kTipSeconds = 1;
// Written to PetChoiceId when nothing is equipped. A pet in the table with this id would show as
// equipped after every unequip.
constexpr int kNoPet = -1;

void Wire(const engine::Handle<engine::Button>& button, engine::Component& owner, std::function<void()> action) {
    if (engine::Button* target = button.Get()) target->onClick().Subscribe(owner, std::move(action));
}

}  // namespace

void PetShopItem::Register(engine::ComponentRegistry& registry) {
    registry.Register<PetShopItem>("PetShopItem")
        .Field("petSp", &PetShopItem::petSp)
        .Field("petName", &PetShopItem::petName)
        .Field("petContent", &PetShopItem::petContent)
        .Field("unlockBtn_video", &PetShopItem::unlockBtn_video)
        .Field("equipBtn", &PetShopItem::equipBtn)
        .Field("unequipBtn", &PetShopItem::unequipBtn)
        .Field("usingTag", &PetShopItem::usingTag);
}

void PetShopItem::Awake() {
    Wire(unlockBtn_video, *this, [this] { OnClick_unlockBtn_video(); });
    Wire(equipBtn, *this, [this] { OnClick_equipBtn(); });
    Wire(unequipBtn, *this, [this] { OnClick_unequipBtn(); });
}

void PetShopItem::SetItem(const SinglePetConfig& pet) {
    // Only the address is kept, so the record passed in must outlive the card; a temporary would
    // leave it dangling.
    mPetConfig = &pet;
    petId = pet.petId;
    if (engine::Image* picture = petSp.Get()) picture->SetSprite(MenuServices::UiSprite(pet.head.name));
    RefreshState();
}

// A pet counts as unlocked when the save says so or when its unlock type is anything but video,
// which holds even without a save. A card with no record yet is locked.
bool PetShopItem::IsUnlocked() const {
    const GameData* save = MenuServices::SaveData();
    return mPetConfig && ((save && save->IsPetUnLock(petId)) ||
                          mPetConfig->unlockType != static_cast<int>(PetUnlcokType::video));
}

// The unlock test matters when the saved choice names a video pet that is still locked: the card
// then offers the unlock and not the unequip button.
bool PetShopItem::IsEquipped() const {
    const GameData* save = MenuServices::SaveData();
    return IsUnlocked() && save && save->PetChoiceId == petId;
}

void PetShopItem::RefreshState() {
    if (!mPetConfig) return;
    // The texts too: the language may have changed since the card was made.
    if (engine::Text* name = petName.Get()) name->SetText(MenuServices::Localized(mPetConfig->name_englishKey));
    if (engine::Text* content = petContent.Get())
        content->SetText(MenuServices::Localized(mPetConfig->content_englishKey));
    // Equipped implies unlocked, so exactly one of the three conditions is true: locked shows
    // unlock, unlocked but not chosen shows equip, chosen shows unequip together with the tag.
    const bool unlocked = IsUnlocked();
    const bool equipped = IsEquipped();
    SetShown(unlockBtn_video, !unlocked);
    SetShown(equipBtn, unlocked && !equipped);
    SetShown(unequipBtn, equipped);
    SetShown(usingTag.Get(), equipped);
}

void PetShopItem::OnClick_unlockBtn_video() {
    if (IsUnlocked()) {
        TipController::ShowTip(MenuServices::Localized(kErrorTip), kTipSeconds);
        return;
    }
    MenuServices::PlaySound(framework::QirMusicDefine::OpenReliveWindow);
    // The callback runs later, when the card may be destroyed. A captured this could dangle by
    // then, while the handle gives null and the callback does nothing.
    const engine::Handle<PetShopItem> self(this);
    RewardedVideo::Watch(AdVideoSceneName::解锁宠物, [self] {
        if (PetShopItem* card = self.Get()) {
            // The save has to change before Notify, because the refreshes it sets off read the
            // unlock from there.
            card->OnUnLock();
            card->Notify(PetItemClickType::Video);
        }
    });
}

void PetShopItem::OnClick_equipBtn() {
    GameData* save = MenuServices::SaveData();
    if (!IsUnlocked() || !save) {
        TipController::ShowTip(MenuServices::Localized(kErrorTip), kTipSeconds);
        return;
    }
    MenuServices::PlaySound(framework::QirMusicDefine::OkButton);
    // Overwriting the one choice also unequips the pet chosen before; that pet's card learns of it
    // through the page's refresh in Notify.
    save->PetChoiceId = petId;
    MenuServices::Save();
    Notify(PetItemClickType::Equip);
}

void PetShopItem::OnClick_unequipBtn() {
    GameData* save = MenuServices::SaveData();
    if (!IsUnlocked() || !save) {
        TipController::ShowTip(MenuServices::Localized(kErrorTip), kTipSeconds);
        return;
    }
    MenuServices::PlaySound(framework::QirMusicDefine::CancelButton);
    save->PetChoiceId = kNoPet;
    MenuServices::Save();
    Notify(PetItemClickType::UnEquip);
}

void PetShopItem::OnUnLock() {
    GameData* save = MenuServices::SaveData();
    if (!save) return;
    save->SetUnLockPet(petId);
    MenuServices::PlaySound(framework::QirMusicDefine::UnlockNewLevel);
    MenuServices::Save();
}

void PetShopItem::Notify(PetItemClickType click) {
    // The page's handler already refreshes this card among the others. The call after it repeats
    // that cheaply and covers a card that has no handler.
    if (OnClickTotal) OnClickTotal(click);
    RefreshState();
}

}  // namespace hushvale
