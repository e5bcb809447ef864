/*
 * Binds the shared role-choice card to CharactorType::Man, so unlocking and choosing act on the
 * survivor entries of the save.
 */
#pragma once

#include "game/menus/LookChoiceItem.h"

namespace hushvale {

// A survivor look's card.
class CharactorChoiceItem final : public LookChoiceItem {
public:
    static void Register(engine::ComponentRegistry& registry) {
        RegisterAs<CharactorChoiceItem>(registry, "CharactorChoiceItem");
    }
    CharactorType Kind() const override { return CharactorType::Man; }
};

}  // namespace hushvale
