/*
 * Shows the full screen setting as a word and flips it on a click. The click changes only
 * PlayerSettings; the label follows when OnChanged makes the base class call Refresh.
 */
#include "game/popups/SettingFullscreenRow.h"

#include "engine/core/GameObject.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/data/LocalizationMgr.h"
#include "game/popups/PlayerSettings.h"

namespace hushvale {

void SettingFullscreenRow::Register(engine::ComponentRegistry& registry) {
    registry.Register<SettingFullscreenRow>("SettingFullscreenRow")
        .Field("switchBtn", &SettingFullscreenRow::switchBtn)
        .Field("valueText", &SettingFullscreenRow::valueText);
}

void SettingFullscreenRow::Wire() {
    Bind(switchBtn.Get(), [] {
        // The new value comes from the setting as it stands at the click, not from the label, so a
        // change made elsewhere is respected.
        if (PlayerSettings* settings = PlayerSettings::Instance()) settings->SetFullscreen(!settings->fullscreen());
    });
}

void SettingFullscreenRow::Refresh() {
    const PlayerSettings* settings = PlayerSettings::Instance();
    if (engine::Text* text = valueText.Get(); settings && text)
        text->SetText(LocalizationMgr::GetString(settings->fullscreen() ? kOnKey : kOffKey));
}

}  // namespace hushvale
