/*
 * Gives the settings rows their common life: wiring once at window init, then refreshing on any
 * settings change and before each show.
 */
#include "game/popups/SettingRow.h"

#include "engine/core/GameObject.h"
#include "framework/audio/QirMusicDefine.h"
#include "framework/core/Debuger.h"
#include "game/popups/PlayerSettings.h"
#include "game/popups/PopupButton.h"

namespace hushvale {

void SettingRow::OnWindowInit() {
    Wire();
    PlayerSettings::OnChanged.Subscribe(*this, [this] { Refresh(); });
}

void SettingRow::OnWindowBeforeShow(const framework::Qir_WindowParamPtr&) {
    // Brings the row up to date before it is seen, whether or not a change was announced.
    Refresh();
}

void SettingRow::Bind(engine::Button* button, std::function<void()> action) {
    framework::Qir_AWindow* owner = window();
    // Without a window there is no lock to check on a click, so the button stays unwired.
    if (!owner) {
        framework::Debuger::LogError(gameObject().name() + ": a settings row outside a window");
        return;
    }
    PopupButton::Bind(*owner, button, framework::QirMusicDefine::NormalButton, std::move(action));
}

}  // namespace hushvale
