/*
 * Gives the shared confirmation popup a concrete window type, so that it can be registered, found
 * and shown by its own class.
 */
#pragma once

#include <string_view>

#include "game/hud/ConfirmOfferPopup.h"

namespace engine {
class ComponentRegistry;
}

namespace hushvale {

// The confirmation of the HUD's shield button.
class Panel_AngelShieldPop final : public ConfirmOfferPopup {
public:
    static constexpr std::string_view kUIResPath = "UI/Prefabs/Panel_AngelShieldPop/Panel_AngelShieldPop";

    static void Register(engine::ComponentRegistry& registry);

protected:
    // ShowSelf needs the concrete type, which the base class cannot name.
    void ShowPopup() override { ShowSelf<Panel_AngelShieldPop>(); }
};

}  // namespace hushvale
