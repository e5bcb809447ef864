#pragma once

#include <string_view>

#include "game/hud/ConfirmOfferPopup.h"

namespace engine {
class ComponentRegistry;
}

namespace hushvale {

// Confirms the ghost's level-up by video during a ghost match; the match is held while it is
// open, so the video plays over a paused match and its reward lands once the popup closed.
class Panel_GhostUpgradePop final : public ConfirmOfferPopup {
public:
    static constexpr std::string_view kUIResPath = "UI/Prefabs/Panel_GhostUpgradePop/Panel_GhostUpgradePop";

    static void Register(engine::ComponentRegistry& registry);

protected:
    void ShowPopup() override { ShowSelf<Panel_GhostUpgradePop>(); }
};

}  // namespace hushvale
