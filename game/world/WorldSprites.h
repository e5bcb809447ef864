#pragma once

#include <string_view>

#include "engine/render/Sprite.h"
#include "engine/tween/TweenHandle.h"
#include "engine/tween/TweenManager.h"  // the handle needs it complete
#include "game/match/GameEnums.h"

namespace engine {
class SpriteRenderer;
}

namespace hushvale {

// Sprites for the objects rooms make, from the atlases AtlasMgr loaded at boot.
class WorldSprites final {
public:
    WorldSprites() = delete;

    // Null, with an error line, for a name the atlas does not have or before the atlases load.
    static engine::SpritePtr Get(std::string_view name, AtlasType atlas);
    // The slow blink of markers that wait for the player: fades out in 2 s and back, for ever.
    static engine::TweenHandle Blink(engine::SpriteRenderer& sprite);
};

}  // namespace hushvale
