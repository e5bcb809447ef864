/*
 * Freezes the struck ghost and lets two timers run side by side from the hit: flight ends after 1
 * second, and the delayed destruction is due after 3.
 */
#include "game/defence/FuZhouBulletObj.h"

#include "engine/routines/Wait.h"
#include "game/ghosts/BaseGhostController.h"

namespace hushvale {

void FuZhouBulletObj::Register(engine::ComponentRegistry& registry) {
    RegisterAs<FuZhouBulletObj>(registry, "FuZhouBulletObj");
}

void FuZhouBulletObj::OnHitGhost(BaseGhostController& ghost) {
    ghost.OnFreezySkillAttack(kFreezySeconds);
    SetTriggerOn(false);  // one freeze per talisman
    Stop();
    PlayHurtEff();
    DelayDestroy(kFreezySeconds);
}

// Returns at once, still flying; the routine clears the flag later.
void FuZhouBulletObj::Stop() {
    StartRoutine(StopAfterFollowing());
}

engine::Routine FuZhouBulletObj::StopAfterFollowing() {
    co_yield engine::Wait::Seconds(kFollowSeconds);
    SetFlying(false);
}

}  // namespace hushvale
