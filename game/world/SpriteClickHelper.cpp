/*
 * Hands out one click relay per object, added on first request, so later callers add listeners to
 * the same one.
 */
#include "game/world/SpriteClickHelper.h"

#include "engine/core/GameObject.h"

namespace hushvale {

SpriteClickHelper* SpriteClickHelper::Get(engine::GameObject* object) {
    if (!object) return nullptr;
    if (auto* helper = object->GetComponent<SpriteClickHelper>()) return helper;
    return object->AddComponent<SpriteClickHelper>();
}

}  // namespace hushvale
