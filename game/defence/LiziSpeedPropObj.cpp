/*
 * Adds 1.0 to the speed and nothing to the range: ReloadTicks then gives 10 / 2 = 5 ticks.
 */
#include "game/defence/LiziSpeedPropObj.h"

#include "engine/resources/ComponentRegistry.h"

namespace hushvale {

void LiziSpeedPropObj::Register(engine::ComponentRegistry& registry) {
    registry.Register<LiziSpeedPropObj>("LiziSpeedPropObj");
}

LiziSpeedPropObj::LiziSpeedPropObj()
    : GunBonusPropObj(PropType::粒子加速器, {.range = 0.0f, .speed = 1.0f}) {}

}  // namespace hushvale
