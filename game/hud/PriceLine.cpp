/*
 * Writes the amount into the label and switches label and icon together, so a free item shows
 * neither. An amount of 0 still sets the text, but on an inactive label.
 */
#include "game/hud/PriceLine.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace hushvale {

void PriceLine::Show(const engine::Handle<engine::Text>& label, const engine::Handle<engine::Image>& icon,
                     int amount) {
    const bool shown = amount > 0;
    if (engine::Text* text = label.Get()) {
        text->SetText(std::to_string(amount));
        text->gameObject().SetActive(shown);
    }
    if (engine::Image* image = icon.Get()) image->gameObject().SetActive(shown);
}

}  // namespace hushvale
