/*
 * Passes each lookup of a frame's picture on to the resolver the game has set, and counts the
 * resolvers so that caches of pictures know when to start over.
 */
#include "engine/anim/AnimationSprites.h"

#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace engine {

AnimationSprites& AnimationSprites::For(Engine& engine) {
    return engine.AddService<AnimationSprites>();
}

void AnimationSprites::SetResolver(Resolver resolver) {
    m_resolver = std::move(resolver);
    ++m_revision;
}

SpritePtr AnimationSprites::Resolve(const SpriteRef& sprite) {
    if (m_resolver) return m_resolver(sprite);
    if (!m_reportedMissingResolver) {
        Log::Error(
            "AnimationSprites: no sprite resolver is set, so animations change no picture (first asked for "
            "'" +
            sprite.atlas + "/" + sprite.sprite + "')");
        // Set once and kept, so many frames without a resolver give one line.
        m_reportedMissingResolver = true;
    }
    return nullptr;
}

}  // namespace engine
