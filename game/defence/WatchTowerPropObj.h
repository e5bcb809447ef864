#pragma once

#include "game/defence/GunBonusPropObj.h"

namespace hushvale {

// The watch tower: the room's brooms reach 0.2 units further.
class WatchTowerPropObj final : public GunBonusPropObj {
public:
    static void Register(engine::ComponentRegistry& registry);

    WatchTowerPropObj();
};

}  // namespace hushvale
