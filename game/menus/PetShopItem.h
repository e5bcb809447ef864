#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/data/MetaConfigs.h"
#include "game/match/GameEnums.h"

namespace engine {
class Button;
class ComponentRegistry;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace hushvale {

// A pet's card: its picture and texts, and the one button that fits it now: unlock by a
// rewarded video, equip, or unequip (with the in-use tag).
class PetShopItem final : public engine::Component {
public:
    static void Register(engine::ComponentRegistry& registry);

    void SetItem(const SinglePetConfig& pet);
    void RefreshState();
    void OnClick_unlockBtn_video();
    void OnClick_equipBtn();
    void OnClick_unequipBtn();
    void OnUnLock();

    // Told after each change, so the page refreshes every card.
    std::function<void(PetItemClickType)> OnClickTotal;

    int PetId() const { return petId; }
    bool IsUnlocked() const;
    bool IsEquipped() const;
    engine::Button* UnlockButton() const { return unlockBtn_video.Get(); }
    engine::Button* EquipButton() const { return equipBtn.Get(); }
    engine::Button* UnequipButton() const { return unequipBtn.Get(); }

protected:
    void Awake() override;

private:
    void Notify(PetItemClickType click);

    engine::Handle<engine::Image> petSp;
    engine::Handle<engine::Text> petName;
    engine::Handle<engine::Text> petContent;
    engine::Handle<engine::Button> unlockBtn_video;
    engine::Handle<engine::Button> equipBtn;
    engine::Handle<engine::Button> unequipBtn;
    engine::Handle<engine::GameObject> usingTag;
    int petId = 0;
    const SinglePetConfig* mPetConfig = nullptr;  // owned by ConfigController for the run
};

}  // namespace hushvale
