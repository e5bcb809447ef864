#pragma once

#include "game/defence/GunBonusPropObj.h"

namespace hushvale {

// The electromagnetic coil: the room's brooms fire faster (attack speed +0.5).
class DianCiSpeedPropObj final : public GunBonusPropObj {
public:
    static void Register(engine::ComponentRegistry& registry);

    DianCiSpeedPropObj();
};

}  // namespace hushvale
