/*
 * Declares the online variant of the video gate, which overrides three small hooks and inherits
 * the whole flow from WatchAdUnlockPopup.
 */
#pragma once

#include <string_view>

#include "game/ghost_screens/WatchAdUnlockPopup.h"

namespace engine {
class ComponentRegistry;
}

namespace hushvale {

// The video gate before the online-style match.
class Panel_WatchAd2UnLockOnline final : public WatchAdUnlockPopup {
public:
    static constexpr std::string_view kUIResPath =
        "UI/Prefabs/Panel_WatchAd2UnLockOnline/Panel_WatchAd2UnLockOnline";

    // The base's RegisterFields template adds the shared handles to this type's builder.
    static void Register(engine::ComponentRegistry& registry);

protected:
    int32_t& WatchedCount(GameData& save) const override;
    AdVideoSceneName Placement() const override { return AdVideoSceneName::解锁联网模式; }
    void RaiseStart() const override;
};

}  // namespace hushvale
