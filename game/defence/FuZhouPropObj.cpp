/*
 * Sets the launcher base to answer the ghost's skill event at odds of 0.3 with cdSeconds at 0, so
 * chance and not a waiting time is what limits the shots.
 */
#include "game/defence/FuZhouPropObj.h"

#include "engine/resources/ComponentRegistry.h"

namespace hushvale {

void FuZhouPropObj::Register(engine::ComponentRegistry& registry) {
    registry.Register<FuZhouPropObj>("FuZhouPropObj");
}

FuZhouPropObj::FuZhouPropObj()
    : BulletLauncherPropObj(PropType::符咒弹射器, {.bulletTemplate = "UI/Prefabs/道具/FuZhouBulletController",
                                                   .firesOn = RoomEventType::OnGhostSkillFreeEvent,
                                                   .odds = 0.3f,
                                                   .cdSeconds = 0}) {}

}  // namespace hushvale
