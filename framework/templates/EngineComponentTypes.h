#pragma once

#include <functional>

#include "engine/render/Sprite.h"
#include "engine/resources/SpriteRef.h"

namespace engine {
class ComponentRegistry;
}

namespace framework {

// The engine's own components as templates name them: "SpriteRenderer", "TextRenderer", "SortingGroup",
// "BoxCollider2D", "CircleCollider2D", "Rigidbody2D", "Camera" and "NavMeshAgent", with
// the fields their setters offer. The engine knows no registry, so they are registered
// here, above both.
class EngineComponentTypes final {
public:
    // Finds the picture a template's sprite field names; null for none.
    using SpriteResolver = std::function<engine::SpritePtr(const engine::SpriteRef&)>;

    EngineComponentTypes() = delete;

    // Once per process, into ComponentRegistry::Shared(); later calls do nothing.
    static void RegisterShared();
    static void Register(engine::ComponentRegistry& registry);

    // Until a resolver is set, sprite fields stay empty (with an error line each).
    static void SetSpriteResolver(SpriteResolver resolver);
    static engine::SpritePtr ResolveSprite(const engine::SpriteRef& sprite);
};

}  // namespace framework
