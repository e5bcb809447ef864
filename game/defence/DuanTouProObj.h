#pragma once

#include "game/defence/BulletLauncherPropObj.h"

namespace hushvale {

// The guillotine: a ghost in blood danger loses a tenth of its maximum blood, at most once in 20 seconds.
class DuanTouProObj final : public BulletLauncherPropObj {
public:
    static void Register(engine::ComponentRegistry& registry);

    DuanTouProObj();
};

}  // namespace hushvale
