/*
 * Sets the launcher base to answer the ghost's go-away event at odds of 1.0, so the 20-second
 * cooldown and not chance is what limits the shots.
 */
#include "game/defence/TrapPropObj.h"

#include "engine/resources/ComponentRegistry.h"

namespace hushvale {

void TrapPropObj::Register(engine::ComponentRegistry& registry) {
    registry.Register<TrapPropObj>("TrapPropObj");
}

TrapPropObj::TrapPropObj()
    : BulletLauncherPropObj(PropType::诱捕, {.bulletTemplate = "UI/Prefabs/道具/TrapBulletController",
                                             .firesOn = RoomEventType::OnGhostGoAwayEvent,
                                             .odds = 1.0f,
                                             .cdSeconds = 20}) {}

}  // namespace hushvale
