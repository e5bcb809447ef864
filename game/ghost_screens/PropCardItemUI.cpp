/*
 * Shows one buff as a card and reports a tap through a callback. SetItem stores the buff and
 * redraws the card, while the handler subscribed in Awake passes on whatever is stored, so a card
 * can be refilled without subscribing again.
 */
#include "game/ghost_screens/PropCardItemUI.h"

#include "engine/core/GameObject.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ghost_screens/GhostBuffLook.h"

namespace hushvale {

void PropCardItemUI::Register(engine::ComponentRegistry& registry) {
    registry.Register<PropCardItemUI>("PropCardItemUI")
        .Field("content", &PropCardItemUI::content)
        .Field("selectedBtn", &PropCardItemUI::selectedBtn)
        .Field("weaponImg", &PropCardItemUI::weaponImg);
}

void PropCardItemUI::Awake() {
    if (engine::Button* button = selectedBtn.Get())
        button->onClick().Subscribe(*this, [this] {
            // The callback is looked up at the tap, so it may be assigned after Awake.
            if (OnClickCardItem) OnClickCardItem(mGhostBuffObj);
        });
}

void PropCardItemUI::SetItem(const GhostBufferObj& buff) {
    mGhostBuffObj = buff;
    if (engine::Text* label = content.Get()) label->SetText(GhostBuffLook::CardText(buff));
    if (engine::Image* image = weaponImg.Get()) {
        engine::SpritePtr sprite = GhostBuffLook::Sprite(buff);
        // Must come before the move below, which leaves sprite empty.
        image->gameObject().SetActive(sprite != nullptr);
        image->SetSprite(std::move(sprite));
    }
}

}  // namespace hushvale
