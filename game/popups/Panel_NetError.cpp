/*
 * Binds the close button to a handler that hides the notice and then runs the callback stored in
 * closeEvent. The tweens inherited from AnimatedPopup move tipObj.
 */
#include "game/popups/Panel_NetError.h"

#include "engine/core/GameObject.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/audio/QirMusicDefine.h"
#include "game/popups/PopupButton.h"

namespace hushvale {

void Panel_NetError::Register(engine::ComponentRegistry& registry) {
    registry.Register<Panel_NetError>("Panel_NetError")
        .Field("tipObj", &Panel_NetError::tipObj)
        .Field("tipText", &Panel_NetError::tipText)
        .Field("closeBtn", &Panel_NetError::closeBtn);
}

engine::GameObject* Panel_NetError::AnimatedBody() const {
    return tipObj.Get();
}

void Panel_NetError::OnInitProperty(framework::UIWindowProperty& property) {
    property.windowType = framework::UIWindowType::Top2;
    property.bgMaskMode = framework::UIWindowBgMaskMode::Normal;
}

void Panel_NetError::OnInit() {
    PopupButton::Bind(*this, closeBtn.Get(), framework::QirMusicDefine::CloseWindow,
                      [this] { OnClickCloseBtn(); });
}

// An empty closeEvent is fine and simply closes the notice. The callback is not cleared after it
// runs, so a later close would run it again unless ShowError has replaced it.
void Panel_NetError::OnClickCloseBtn() {
    Hide();
    // At once, not after the close animation.
    if (closeEvent) closeEvent();
}

}  // namespace hushvale
