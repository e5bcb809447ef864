/*
 * Declares a gate that supplies only the count, placement and start event; buttons, labels and the
 * order of hiding, counting and starting come from WatchAdUnlockPopup.
 */
#pragma once

#include <string_view>

#include "game/ghost_screens/WatchAdUnlockPopup.h"

namespace engine {
class ComponentRegistry;
}

namespace hushvale {

// The video gate before ghost mode.
class Panel_WatchAd2UnLockGhost final : public WatchAdUnlockPopup {
public:
    static constexpr std::string_view kUIResPath =
        "UI/Prefabs/Panel_WatchAd2UnLockGhost/Panel_WatchAd2UnLockGhost";

    static void Register(engine::ComponentRegistry& registry);

protected:
    int32_t& WatchedCount(GameData& save) const override;
    // Asked for at each tap on the watch button, then passed to RewardedVideo::Watch.
    AdVideoSceneName Placement() const override { return AdVideoSceneName::解锁鬼模式; }
    void RaiseStart() const override;
};

}  // namespace hushvale
