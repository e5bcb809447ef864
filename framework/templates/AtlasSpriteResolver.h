#pragma once

#include <string_view>

#include "engine/render/Sprite.h"
#include "engine/resources/SpriteRef.h"

namespace framework {

// Resolves template sprites from the atlases of AtlasMgr. A template names the atlas as
// the folder does: "MainUI" or "道具".
class AtlasSpriteResolver final {
public:
    static constexpr std::string_view kUiAtlasName = "MainUI";
    static constexpr std::string_view kPropAtlasName = "道具";

    AtlasSpriteResolver() = delete;

    // Points EngineComponentTypes at Resolve.
    static void Install();
    // Null, with an error line, for an unknown atlas or sprite, or before the atlases load.
    static engine::SpritePtr Resolve(const engine::SpriteRef& sprite);
};

}  // namespace framework
