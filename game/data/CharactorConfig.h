#pragma once

#include <string>

#include "game/data/SpriteRef.h"

namespace hushvale {

// A survivor look.
struct CharactorConfig {
    int ID = 0;
    SpriteRef uiSprite;
    SpriteRef headSprite;
    SpriteRef bigHeadSprite;
    SpriteRef sleepSprite;
    std::string animator;  // template path
};

// A ghost look.
struct GhostCharactorConfig {
    int ID = 0;
    SpriteRef uiSprite;
    SpriteRef headSprite;
    SpriteRef sleepSprite;
    std::string animator;
    std::string identityContent;  // text key
};

}  // namespace hushvale
