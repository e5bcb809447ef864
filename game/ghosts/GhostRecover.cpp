#include "game/ghosts/GhostRecover.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/resources/ComponentRegistry.h"
#include "game/ghosts/MainGhostController.h"

namespace hushvale {

void GhostRecover::Register(engine::ComponentRegistry& registry) {
    registry.Register<GhostRecover>("GhostRecover");
}

// Every step inside, not only on the way in: a ghost hurt while it stands here recovers too.
void GhostRecover::OnTriggerStay2D(engine::Collider2D& other) {
    auto* ghost = other.gameObject().GetComponent<MainGhostController>();
    if (ghost && !ghost->IsRecovering() && ghost->Blood() < ghost->TotalBlood()) ghost->StartRecovery();
}

void GhostRecover::OnTriggerExit2D(engine::Collider2D& other) {
    if (auto* ghost = other.gameObject().GetComponent<MainGhostController>()) ghost->StopRecovery();
}

}  // namespace hushvale
