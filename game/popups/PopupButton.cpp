/*
 * Gives popup buttons one shared click path: Bind subscribes a button's click to Press, and key
 * handlers call Press directly. The lock is read at the moment of the press, not when the button
 * is bound.
 */
#include "game/popups/PopupButton.h"

#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "framework/audio/QirMusicMgr.h"
#include "framework/windows/Qir_AWindow.h"

namespace hushvale {

// The sound is copied into a string because the caller's view may not live until a click.
void PopupButton::Bind(framework::Qir_AWindow& window, engine::Button* button, std::string_view sound,
                       std::function<void()> action) {
    if (!button) {
        engine::Log::Error(window.className() + ": a button is missing from its template");
        return;
    }
    // The window owns the subscription, so it is alive whenever the click arrives.
    button->onClick().Subscribe(window, [&window, sound = std::string(sound), action = std::move(action)] {
        Press(window, sound, action);
    });
}

void PopupButton::Press(const framework::Qir_AWindow& window, std::string_view sound,
                        const std::function<void()>& action) {
    if (window.IsLock()) return;
    // Without a music manager the press is silent but the action still runs.
    if (framework::QirMusicMgr* music = framework::QirMusicMgr::Instance()) music->PlaySound2D(sound);
    action();
}

}  // namespace hushvale
