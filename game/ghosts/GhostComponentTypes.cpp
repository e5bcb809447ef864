/*
 * Passes one component registry to ten ghost component types in turn, so that templates can name
 * them. Each type's own Register supplies its name and template fields, so nothing about them is
 * repeated here; a further ghost component needs its own call in this list to join them.
 */
#include "game/ghosts/GhostComponentTypes.h"

#include "game/ghosts/GhostAttackCheck.h"
#include "game/ghosts/GhostBloodController.h"
#include "game/ghosts/GhostCharactor.h"
#include "game/ghosts/GhostGraveObj.h"
#include "game/ghosts/GhostMoveTargetAdjust.h"
#include "game/ghosts/GhostRecover.h"
#include "game/ghosts/GhostSelfTarget.h"
#include "game/ghosts/GhostSkillAttackCheck.h"
#include "game/ghosts/MainGhostController.h"
#include "game/ghosts/MonsterController.h"

namespace hushvale {

void GhostComponentTypes::Register(engine::ComponentRegistry& registry) {
    GhostCharactor::Register(registry);
    GhostSelfTarget::Register(registry);
    GhostBloodController::Register(registry);
    MainGhostController::Register(registry);
    GhostAttackCheck::Register(registry);
    GhostSkillAttackCheck::Register(registry);
    GhostMoveTargetAdjust::Register(registry);
    GhostRecover::Register(registry);
    GhostGraveObj::Register(registry);
    MonsterController::Register(registry);
}

}  // namespace hushvale
