/*
 * Lets one row class serve music or sound, chosen by the template's channel field. The three
 * buttons go through Change, which reads the stored volume, alters it and hands it back whole;
 * Refresh draws the icons and number from the stored value.
 */
#include "game/popups/SettingVolumeRow.h"

#include <array>

#include "engine/core/GameObject.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/EnumTable.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/menus/MenuServices.h"

namespace hushvale {
namespace {

using Channel = PlayerSettings::Channel;

// The names a template may give for the channel field; renaming one breaks the templates that use
// it.
constexpr std::array<engine::EnumMember<Channel>, 2> kChannels{{{"Music", Channel::Music}, {"Sound", Channel::Sound}}};
constexpr std::string_view kPercentKey = "{0}%";

}  // namespace

void SettingVolumeRow::Register(engine::ComponentRegistry& registry) {
    registry.Register<SettingVolumeRow>("SettingVolumeRow")
        .Field("channel", &SettingVolumeRow::channel, kChannels)
        .Field("muteBtn", &SettingVolumeRow::muteBtn)
        .Field("onIcon", &SettingVolumeRow::onIcon)
        .Field("offIcon", &SettingVolumeRow::offIcon)
        .Field("downBtn", &SettingVolumeRow::downBtn)
        .Field("upBtn", &SettingVolumeRow::upBtn)
        .Field("valueText", &SettingVolumeRow::valueText);
}

void SettingVolumeRow::Wire() {
    Bind(muteBtn.Get(), [this] { Change(0, true); });
    Bind(downBtn.Get(), [this] { Change(-1, false); });
    Bind(upBtn.Get(), [this] { Change(1, false); });
}

// Muted at 50, a step up gives 60 and sound again, while a step down gives 40 and stays muted. The
// mute button passes 0 steps, so the percentage survives muting and comes back with the next
// click.
void SettingVolumeRow::Change(int percentSteps, bool toggleMute) {
    PlayerSettings* settings = PlayerSettings::Instance();
    if (!settings) return;
    PlayerSettings::Volume volume = settings->volume(channel);
    // The sum is not held to 0..100 here: a step down from 0 passes -10 on to SetVolume.
    volume.percent += percentSteps * PlayerSettings::kVolumeStepPercent;
    // Turning the volume up unmutes, as a player expects of a muted channel.
    volume.muted = toggleMute ? !volume.muted : volume.muted && percentSteps <= 0;
    settings->SetVolume(channel, volume);
}

void SettingVolumeRow::Refresh() {
    const PlayerSettings* settings = PlayerSettings::Instance();
    if (!settings) return;
    const PlayerSettings::Volume volume = settings->volume(channel);
    // The two icons are opposites, so exactly one is active when both are present; the percentage
    // is shown even while muted.
    if (onIcon) onIcon->SetActive(!volume.muted);
    if (offIcon) offIcon->SetActive(volume.muted);
    if (valueText) valueText->SetText(MenuServices::Localized(kPercentKey, volume.percent));
}

}  // namespace hushvale
