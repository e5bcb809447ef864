/*
 * Registers the popup's three handles under string keys, makes it a popup window over the normal
 * background mask, and wires both buttons to the same Hide, so that they differ only in the sound
 * they pass.
 */
#include "game/ghost_screens/Panel_GhostUnLockTip.h"

#include "engine/resources/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "game/popups/PopupButton.h"

namespace hushvale {
namespace {

constexpr std::string_view kOkSound = "CommonSelect #1";
constexpr std::string_view kCloseSound = "CommonClose #1";

}  // namespace

void Panel_GhostUnLockTip::Register(engine::ComponentRegistry& registry) {
    // The keys are plain strings apart from the member names, so renaming a member does not rename
    // its key.
    registry.Register<Panel_GhostUnLockTip>("Panel_GhostUnLockTip")
        .Field("animateRoot", &Panel_GhostUnLockTip::animateRoot)
        .Field("okBtn", &Panel_GhostUnLockTip::okBtn)
        .Field("closeBtn", &Panel_GhostUnLockTip::closeBtn);
}

void Panel_GhostUnLockTip::OnInitProperty(framework::UIWindowProperty& property) {
    property.windowType = framework::UIWindowType::Popup;
    property.bgMaskMode = framework::UIWindowBgMaskMode::Normal;
}

void Panel_GhostUnLockTip::OnInit() {
    PopupButton::Bind(*this, okBtn.Get(), kOkSound, [this] { Hide(); });
    PopupButton::Bind(*this, closeBtn.Get(), kCloseSound, [this] { Hide(); });
}

}  // namespace hushvale
