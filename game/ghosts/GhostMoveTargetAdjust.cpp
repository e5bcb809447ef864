/*
 * Hides the sprite on its own object at Awake; an object without one is left as it is, and the
 * object itself stays active.
 */
#include "game/ghosts/GhostMoveTargetAdjust.h"

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/ComponentRegistry.h"

namespace hushvale {

void GhostMoveTargetAdjust::Register(engine::ComponentRegistry& registry) {
    registry.Register<GhostMoveTargetAdjust>("GhostMoveTargetAdjust");
}

void GhostMoveTargetAdjust::Awake() {
    if (auto* sprite = gameObject().GetComponent<engine::SpriteRenderer>()) sprite->SetEnabled(false);
}

}  // namespace hushvale
