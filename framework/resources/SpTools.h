#pragma once

#include <optional>
#include <string_view>

#include "engine/resources/SpriteRef.h"

namespace framework {

// Sprites from atlases beyond the two main ones, loaded on demand from
// "UI/Atlas/<atlas name>" (an atlas index, docs/art.md) through QirResMgr.
class SpTools final {
public:
    SpTools() = delete;

    // Nothing when either name is empty, the atlas is missing, or it has no such sprite.
    static std::optional<engine::SpriteRef> GetSprite(std::string_view spriteName,
                                                      std::string_view atlasName);
};

}  // namespace framework
