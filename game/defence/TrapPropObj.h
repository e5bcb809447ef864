#pragma once

#include "game/defence/BulletLauncherPropObj.h"

namespace hushvale {

// The lure trap: holds a retreating ghost for two seconds, at most once in 20 seconds.
class TrapPropObj final : public BulletLauncherPropObj {
public:
    static void Register(engine::ComponentRegistry& registry);

    TrapPropObj();
};

}  // namespace hushvale
