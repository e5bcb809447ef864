/*
 * Registers the component with its one text field and writes a whole number into that text, doing
 * nothing when no text is bound.
 */
#include "game/menus/GameRecordItem.h"

#include <string>

#include "engine/resources/ComponentRegistry.h"
#include "engine/ui/Text.h"

namespace hushvale {

void GameRecordItem::Register(engine::ComponentRegistry& registry) {
    registry.Register<GameRecordItem>("GameRecordItem").Field("number", &GameRecordItem::number);
}

void GameRecordItem::SetNumber(int value) {
    if (engine::Text* text = number.Get()) text->SetText(std::to_string(value));
}

}  // namespace hushvale
