#pragma once

#include "game/defence/GunBonusPropObj.h"

namespace hushvale {

// The particle accelerator: the room's brooms reload in half the time (attack speed +1).
class LiziSpeedPropObj final : public GunBonusPropObj {
public:
    static void Register(engine::ComponentRegistry& registry);

    LiziSpeedPropObj();
};

}  // namespace hushvale
