/*
 * Runs one equipment slot as two states, empty and filled. SetItem fills it, Clear empties it, and
 * the taps read isEmpty before acting. The slot changes nothing in the ghost itself: a removal
 * goes out through OnRemoveBtnClick, which the owner sets.
 */
#include "game/ghost_screens/GhostPropItemUI.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ghost_screens/GhostBuffLook.h"
#include "game/menus/MenuServices.h"

namespace hushvale {
namespace {

constexpr std::string_view kSelectSound = "CommonSelect #1";
constexpr std::string_view kRemoveSound = "CommonClose #1";

}  // namespace

void GhostPropItemUI::Register(engine::ComponentRegistry& registry) {
    registry.Register<GhostPropItemUI>("GhostPropItemUI")
        .Field("weaponID", &GhostPropItemUI::weaponID)
        .Field("propImg", &GhostPropItemUI::propImg)
        .Field("weaponContent", &GhostPropItemUI::weaponContent)
        .Field("removeBtn", &GhostPropItemUI::removeBtn)
        .Field("selectBtn", &GhostPropItemUI::selectBtn);
}

void GhostPropItemUI::Awake() {
    if (engine::Button* select = selectBtn.Get())
        select->onClick().Subscribe(*this, [this] { OnClickSelect(); });
    if (engine::Button* remove = removeBtn.Get())
        remove->onClick().Subscribe(*this, [this] { OnClickRemove(); });
    // The slot starts empty, so a piece set before Awake would be wiped here.
    Clear();
}

// Only the flag and the widgets are reset; mCurGhostBuffObj keeps the last piece, so a reader of
// CurGhostBuffObj must check IsEmpty first.
void GhostPropItemUI::Clear() {
    isEmpty = true;
    if (engine::Image* image = propImg.Get()) image->gameObject().SetActive(false);
    if (engine::Text* label = weaponContent.Get()) label->SetText("");
    if (engine::Button* remove = removeBtn.Get()) remove->gameObject().SetActive(false);
    if (engine::Button* select = selectBtn.Get()) select->SetInteractable(false);
}

// An open remove button stays open when the slot is redrawn with a piece; Clear or another tap
// hides it.
void GhostPropItemUI::SetItem(const GhostBufferObj& buff) {
    mCurGhostBuffObj = buff;
    isEmpty = false;
    if (engine::Button* select = selectBtn.Get()) select->SetInteractable(true);
    if (engine::Image* image = propImg.Get()) {
        image->gameObject().SetActive(true);
        image->SetSprite(GhostBuffLook::Sprite(buff));
    }
    if (engine::Text* label = weaponContent.Get()) label->SetText(GhostBuffLook::LevelText(buff));
}

bool GhostPropItemUI::IsRemoveShown() const {
    const engine::Button* remove = removeBtn.Get();
    return remove && remove->gameObject().activeSelf();
}

void GhostPropItemUI::OnClickSelect() {
    engine::Button* remove = removeBtn.Get();
    if (isEmpty || !remove) return;
    MenuServices::PlaySound(kSelectSound);
    remove->gameObject().SetActive(!remove->gameObject().activeSelf());
}

void GhostPropItemUI::OnClickRemove() {
    if (isEmpty) return;
    MenuServices::PlaySound(kRemoveSound);
    // The copy keeps the callback's argument stable: removing the piece from the ghost can redraw
    // this slot, and SetItem would then overwrite mCurGhostBuffObj while the callback still refers
    // to it.
    const GhostBufferObj removed = mCurGhostBuffObj;
    if (OnRemoveBtnClick) OnRemoveBtnClick(weaponID, removed);
    Clear();
}

}  // namespace hushvale
