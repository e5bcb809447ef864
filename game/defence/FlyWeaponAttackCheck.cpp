/*
 * Passes trigger contacts on the range object up to the broom that made it; whether a shot follows
 * is decided in the broom's OnWeaponCatchGhost.
 */
#include "game/defence/FlyWeaponAttackCheck.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/resources/ComponentRegistry.h"
#include "game/defence/FlyWeaponPropObj.h"
#include "game/ghosts/BaseGhostController.h"
#include "game/world/WorldLayers.h"

namespace hushvale {

void FlyWeaponAttackCheck::Register(engine::ComponentRegistry& registry) {
    registry.Register<FlyWeaponAttackCheck>("FlyWeaponAttackCheck")
        .Field("mFlyWeapon", &FlyWeaponAttackCheck::mFlyWeapon);
}

void FlyWeaponAttackCheck::Init(FlyWeaponPropObj& broom) {
    mFlyWeapon = &broom;
    gameObject().SetLayer(WorldLayers::kWeaponAttackCheck);
}

void FlyWeaponAttackCheck::OnTriggerEnter2D(engine::Collider2D& other) {
    FlyWeaponPropObj* broom = mFlyWeapon.Get();
    // The collider may sit on a child of the ghost, so the search climbs the parents; a collider
    // without a ghost above it is ignored.
    auto* ghost = other.gameObject().GetComponentInParent<BaseGhostController>();
    if (broom && ghost) broom->OnWeaponCatchGhost(ghost);
}

}  // namespace hushvale
