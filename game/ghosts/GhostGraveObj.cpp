/*
 * Gives the grave's buffs to the pick-up event when an object with a MainGhostController touches
 * it; a grave without buffs ignores the touch and stays. RemoveSelf serves both pick-up and
 * expiry, and isDeath lets only its first call through.
 */
#include "game/ghosts/GhostGraveObj.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider2D.h"
#include "engine/resources/ComponentRegistry.h"
#include "game/ghosts/MainGhostController.h"
#include "game/match/GameResponse.h"

namespace hushvale {

void GhostGraveObj::Register(engine::ComponentRegistry& registry) {
    registry.Register<GhostGraveObj>("GhostGraveObj").Field("trigger", &GhostGraveObj::trigger);
}

void GhostGraveObj::OnTriggerEnter2D(engine::Collider2D& other) {
    if (!IsValid() || mGhostGraveBufferObjs.empty()) return;
    if (!other.gameObject().GetComponent<MainGhostController>()) return;
    // Copied: the grave goes before the listeners are done.
    const std::vector<GhostBufferObj> buffs = mGhostGraveBufferObjs;
    // Before the event, so listeners already find the grave invalid.
    RemoveSelf();
    GameResponse::OnTriggerGhostGraveObj.Raise(buffs);
}

void GhostGraveObj::RemoveSelf() {
    if (isDeath) return;
    isDeath = true;
    if (engine::Collider2D* area = trigger.Get()) area->SetEnabled(false);
    gameObject().SetActive(false);
    scene().Destroy(gameObject());
}

void GhostGraveObj::OnDestroy() {
    isDestroy = true;
}

}  // namespace hushvale
