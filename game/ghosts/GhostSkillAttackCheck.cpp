/*
 * Keeps the ghost's list of shock targets in step with this trigger area: a launcher that enters
 * is added, one that leaves is removed. The ghost is looked up once in Awake, and both handlers do
 * nothing without it.
 */
#include "game/ghosts/GhostSkillAttackCheck.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/resources/ComponentRegistry.h"
#include "game/defence/FlyWeaponPropObj.h"
#include "game/ghosts/MainGhostController.h"

namespace hushvale {

void GhostSkillAttackCheck::Register(engine::ComponentRegistry& registry) {
    registry.Register<GhostSkillAttackCheck>("GhostSkillAttackCheck");
}

void GhostSkillAttackCheck::Awake() {
    mGhostCharactor = gameObject().GetComponentInParent<MainGhostController>();
}

void GhostSkillAttackCheck::OnTriggerEnter2D(engine::Collider2D& other) {
    MainGhostController* ghost = mGhostCharactor.Get();
    // Searched through the parents, so a collider on a launcher's child object leads to the
    // launcher.
    auto* launcher = other.gameObject().GetComponentInParent<FlyWeaponPropObj>();
    if (ghost && launcher) ghost->AddShockTarget(*launcher);
}

void GhostSkillAttackCheck::OnTriggerExit2D(engine::Collider2D& other) {
    MainGhostController* ghost = mGhostCharactor.Get();
    auto* launcher = other.gameObject().GetComponentInParent<FlyWeaponPropObj>();
    if (ghost && launcher) ghost->RemoveShockTarget(*launcher);
}

}  // namespace hushvale
