#pragma once

#include <functional>
#include <string_view>

#include "engine/ui/Button.h"
#include "game/hud/OfferPopup.h"

namespace engine {
class ComponentRegistry;
}

namespace hushvale {

// The confirmation of the HUD's shield button: "use" hands over to the caller, who asks for
// the video; "cancel" just closes.
class Panel_AngelShieldPop final : public OfferPopup {
public:
    static constexpr std::string_view kUIResPath = "UI/Prefabs/Panel_AngelShieldPop/Panel_AngelShieldPop";

    static void Register(engine::ComponentRegistry& registry);

    // Shows the popup; `callBack` runs when the player chooses to use the shield.
    void SetData(std::function<void()> callBack);
    void OnClickUse();
    void OnClickCancel();

protected:
    void OnInit() override;

private:
    engine::Handle<engine::Button> useButton;
    engine::Handle<engine::Button> cancelButton;
    std::function<void()> useButtonCallBack;
};

}  // namespace hushvale
