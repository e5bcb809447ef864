#pragma once

#include "engine/core/Handle.h"
#include "game/popups/PlayerSettings.h"
#include "game/popups/SettingRow.h"

namespace engine {
class Button;
class ComponentRegistry;
class GameObject;
class Text;
}  // namespace engine

namespace hushvale {

// The music or the sound: a mute switch (its on and off icons), the volume in steps of
// PlayerSettings::kVolumeStepPercent down and up, and the volume as a percentage.
class SettingVolumeRow final : public SettingRow {
public:
    static void Register(engine::ComponentRegistry& registry);

protected:
    void Wire() override;
    void Refresh() override;

private:
    void Change(int percentSteps, bool toggleMute);

    PlayerSettings::Channel channel = PlayerSettings::Channel::Music;
    engine::Handle<engine::Button> muteBtn;
    engine::Handle<engine::GameObject> onIcon;
    engine::Handle<engine::GameObject> offIcon;
    engine::Handle<engine::Button> downBtn;
    engine::Handle<engine::Button> upBtn;
    engine::Handle<engine::Text> valueText;
};

}  // namespace hushvale
