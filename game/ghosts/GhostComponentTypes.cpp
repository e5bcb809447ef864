/*
 * Hands one registry to the ghost, its hit marker and its blood component in turn, and each
 * registers its own type.
 */
#include "game/ghosts/GhostComponentTypes.h"

#include "game/ghosts/GhostBloodController.h"
#include "game/ghosts/GhostCharactor.h"
#include "game/ghosts/GhostSelfTarget.h"

namespace hushvale {

void GhostComponentTypes::Register(engine::ComponentRegistry& registry) {
    GhostCharactor::Register(registry);
    GhostSelfTarget::Register(registry);
    GhostBloodController::Register(registry);
}

}  // namespace hushvale
