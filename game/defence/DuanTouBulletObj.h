#pragma once

#include "game/defence/BulletObj.h"

namespace hushvale {

// The guillotine's blade: takes a tenth of the ghost's maximum blood and is gone at once.
class DuanTouBulletObj final : public BulletObj {
public:
    static constexpr float kMaxBloodFraction = 0.1f;

    static void Register(engine::ComponentRegistry& registry);

protected:
    void OnHitGhost(BaseGhostController& ghost) override;
};

}  // namespace hushvale
