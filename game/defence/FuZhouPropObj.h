#pragma once

#include "game/defence/BulletLauncherPropObj.h"

namespace hushvale {

// The talisman launcher: answers three in ten of a ghost's skills with a three-second freeze.
class FuZhouPropObj final : public BulletLauncherPropObj {
public:
    static void Register(engine::ComponentRegistry& registry);

    FuZhouPropObj();
};

}  // namespace hushvale
