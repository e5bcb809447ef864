/*
 * Passes a range bonus of 0.2 and no speed to the base, so reload times stay unchanged.
 */
#include "game/defence/WatchTowerPropObj.h"

#include "engine/resources/ComponentRegistry.h"

namespace hushvale {

void WatchTowerPropObj::Register(engine::ComponentRegistry& registry) {
    registry.Register<WatchTowerPropObj>("WatchTowerPropObj");
}

WatchTowerPropObj::WatchTowerPropObj() : GunBonusPropObj(PropType::瞭望台, {.range = 0.2f, .speed = 0.0f}) {}

}  // namespace hushvale
