/*
 * Hands the launcher base the settings of a guillotine and adds no firing code of its own: the
 * blood-danger event sets it off, at odds of 1.0 and a cooldown of 20 seconds.
 */
#include "game/defence/DuanTouProObj.h"

#include "engine/resources/ComponentRegistry.h"

namespace hushvale {

void DuanTouProObj::Register(engine::ComponentRegistry& registry) {
    registry.Register<DuanTouProObj>("DuanTouProObj");
}

DuanTouProObj::DuanTouProObj()
    : BulletLauncherPropObj(PropType::断头台, {.bulletTemplate = "UI/Prefabs/道具/DuanTouBulletController",
                                               .firesOn = RoomEventType::OnGhostBloodDangerEvent,
                                               .odds = 1.0f,
                                               .cdSeconds = 20}) {}

}  // namespace hushvale
