/*
 * Finds the star's image and button on its own object and forwards a click to whoever set
 * BtnHandler.
 */
#include "game/popups/StarItem.h"

#include "engine/core/GameObject.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace hushvale {

void StarItem::Register(engine::ComponentRegistry& registry) {
    registry.Register<StarItem>("StarItem");
}

void StarItem::OnWindowInit() {
    m_image = GetComponent<engine::Image>();
    m_button = GetComponent<engine::Button>();
    if (engine::Button* button = m_button.Get()) {
        button->onClick().Subscribe(*this, [this] {
            // The handler is looked up at the click, so the owner may set it after this init;
            // until then a click does nothing.
            if (BtnHandler) BtnHandler(*this);
        });
    }
}

}  // namespace hushvale
