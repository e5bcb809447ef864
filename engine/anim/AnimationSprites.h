#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/EngineService.h"
#include "engine/render/Sprite.h"
#include "engine/resources/SpriteRef.h"

namespace engine {

class Engine;

// Finds the picture of each animation frame for one run. The engine knows no atlas: the
// game sets a resolver that looks a SpriteRef up in its atlases. Without one, animations
// still run (and complete) but change no picture.
class AnimationSprites final : public EngineService {
public:
    using Resolver = std::function<SpritePtr(const SpriteRef&)>;

    // The engine's, added when there is none yet.
    static AnimationSprites& For(Engine& engine);

    void SetResolver(Resolver resolver);
    // Null when the picture cannot be found, or (after one error line) when no resolver is set.
    SpritePtr Resolve(const SpriteRef& sprite);
    // Rises with every new resolver, so pictures found with an older one are looked up again.
    uint64_t revision() const { return m_revision; }

private:
    Resolver m_resolver;
    uint64_t m_revision = 0;
    bool m_reportedMissingResolver = false;
};

}  // namespace engine
