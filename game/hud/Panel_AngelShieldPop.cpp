/*
 * Asks the player to confirm the shield: SetData stores the caller's callback and opens the popup,
 * and the two buttons either run that callback or drop it before hiding.
 */
#include "game/hud/Panel_AngelShieldPop.h"

#include <utility>

#include "engine/resources/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "game/popups/PopupButton.h"

namespace hushvale {
namespace {

constexpr std::string_view kUseSound = "CommonSelect #1";
constexpr std::string_view kCancelSound = "CommonClose #1";

}  // namespace

void Panel_AngelShieldPop::Register(engine::ComponentRegistry& registry) {
    RegisterFields(registry.Register<Panel_AngelShieldPop>("Panel_AngelShieldPop"))
        .Field("useButton", &Panel_AngelShieldPop::useButton)
        .Field("cancelButton", &Panel_AngelShieldPop::cancelButton);
}

void Panel_AngelShieldPop::OnInit() {
    PopupButton::Bind(*this, useButton.Get(), kUseSound, [this] { OnClickUse(); });
    PopupButton::Bind(*this, cancelButton.Get(), kCancelSound, [this] { OnClickCancel(); });
}

void Panel_AngelShieldPop::SetData(std::function<void()> callBack) {
    useButtonCallBack = std::move(callBack);
    // If the popup is already open, ShowSelf does nothing and the new callback has simply replaced
    // the old one.
    ShowSelf<Panel_AngelShieldPop>();
}

// The callback is used once: a second tap before the popup closed asks nothing more.
void Panel_AngelShieldPop::OnClickUse() {
    // The exchange empties the member before the call; an empty callback is skipped, but Hide
    // still runs.
    if (std::function<void()> use = std::exchange(useButtonCallBack, nullptr)) use();
    Hide();
}

void Panel_AngelShieldPop::OnClickCancel() {
    useButtonCallBack = nullptr;
    Hide();
}

}  // namespace hushvale
