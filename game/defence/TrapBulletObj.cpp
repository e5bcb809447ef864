/*
 * Hands the two-second hold to the ghost first, so the bullet can be recycled within the same
 * call.
 */
#include "game/defence/TrapBulletObj.h"

#include "game/ghosts/BaseGhostController.h"

namespace hushvale {

void TrapBulletObj::Register(engine::ComponentRegistry& registry) {
    RegisterAs<TrapBulletObj>(registry, "TrapBulletObj");
}

void TrapBulletObj::OnHitGhost(BaseGhostController& ghost) {
    ghost.OnTrapSkillAttack(kTrapSeconds);
    PlayHurtEff();
    Recycle();
}

}  // namespace hushvale
