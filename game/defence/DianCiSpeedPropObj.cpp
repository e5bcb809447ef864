/*
 * Configures GunBonusPropObj for PropType::电磁圈 with a range bonus of zero and a speed bonus of
 * 0.5.
 */
#include "game/defence/DianCiSpeedPropObj.h"

#include "engine/resources/ComponentRegistry.h"

namespace hushvale {

void DianCiSpeedPropObj::Register(engine::ComponentRegistry& registry) {
    registry.Register<DianCiSpeedPropObj>("DianCiSpeedPropObj");
}

DianCiSpeedPropObj::DianCiSpeedPropObj()
    : GunBonusPropObj(PropType::电磁圈, {.range = 0.0f, .speed = 0.5f}) {}

}  // namespace hushvale
