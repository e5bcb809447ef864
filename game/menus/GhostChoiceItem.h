/*
 * Binds the shared role-choice card to CharactorType::Ghost, so unlocking and choosing act on the
 * ghost entries of the save.
 */
#pragma once

#include "game/menus/LookChoiceItem.h"

namespace hushvale {

// A ghost look's card.
class GhostChoiceItem final : public LookChoiceItem {
public:
    static void Register(engine::ComponentRegistry& registry) {
        RegisterAs<GhostChoiceItem>(registry, "GhostChoiceItem");
    }
    CharactorType Kind() const override { return CharactorType::Ghost; }
};

}  // namespace hushvale
