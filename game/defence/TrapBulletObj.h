#pragma once

#include "game/defence/BulletObj.h"

namespace hushvale {

// The lure trap's net: holds the ghost and is gone at once.
class TrapBulletObj final : public BulletObj {
public:
    static constexpr int kTrapSeconds = 2;

    static void Register(engine::ComponentRegistry& registry);

protected:
    void OnHitGhost(BaseGhostController& ghost) override;
};

}  // namespace hushvale
