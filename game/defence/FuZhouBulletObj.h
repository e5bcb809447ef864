#pragma once

#include "game/defence/BulletObj.h"

namespace hushvale {

// The talisman: freezes the ghost, clings to it a second longer, and is gone when the
// freeze ends.
class FuZhouBulletObj final : public BulletObj {
public:
    static constexpr int kFreezySeconds = 3;
    static constexpr float kFollowSeconds = 1.0f;

    static void Register(engine::ComponentRegistry& registry);

    // Keeps following for kFollowSeconds, then stands still.
    void Stop() override;

protected:
    void OnHitGhost(BaseGhostController& ghost) override;

private:
    engine::Routine StopAfterFollowing();
};

}  // namespace hushvale
