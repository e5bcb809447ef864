#include "game/defence/DuanTouBulletObj.h"

#include "game/ghosts/BaseGhostController.h"

namespace hushvale {

void DuanTouBulletObj::Register(engine::ComponentRegistry& registry) {
    RegisterAs<DuanTouBulletObj>(registry, "DuanTouBulletObj");
}

// No hit event and no hurt record: the blade is no broom shot.
void DuanTouBulletObj::OnHitGhost(BaseGhostController& ghost) {
    ghost.OnHurt(AttachRoom(), ghost.TotalBlood() * kMaxBloodFraction);
    PlayHurtEff();
    Recycle();
}

}  // namespace hushvale
