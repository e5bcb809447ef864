/*
 * Ties the button on its object to hiding the window. Initialisation subscribes a hide to the
 * click, and the back key's press raises that same click event, so both routes run the same
 * handlers.
 */
#include "framework/windows/Qir_WindowCloseControl.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "framework/core/Debuger.h"
#include "framework/windows/Qir_AWindow.h"

namespace framework {

engine::Button* Qir_WindowCloseControl::button() const {
    return GetComponent<engine::Button>();
}

bool Qir_WindowCloseControl::CanPress() const {
    const engine::Button* closer = button();
    const Qir_AWindow* owner = window();
    return closer && closer->gameObject().activeInHierarchy() && closer->IsInteractable() && owner &&
           owner->IsShown() && !owner->IsLock();
}

void Qir_WindowCloseControl::Press() {
    // Tests again here, so a caller need not ask CanPress first.
    if (engine::Button* closer = button(); closer && CanPress()) closer->onClick().Raise();
}

void Qir_WindowCloseControl::OnWindowInit() {
    engine::Button* closer = button();
    if (!closer) {
        Debuger::LogError(gameObject().name() + ": a window's close control has no button");
        return;
    }
    // Subscribed after the window's own OnInit, so the window's handler runs first.
    closer->onClick().Subscribe(*this, [this] {
        // The window is looked up at each click, not captured at initialisation; with none there,
        // the click hides nothing.
        if (Qir_AWindow* owner = window()) owner->Hide();
    });
}

}  // namespace framework
