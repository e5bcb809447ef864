/*
 * Declares the settings row for full screen, whose two handles are filled from the template and
 * whose Wire and Refresh are called by SettingRow.
 */
#pragma once

#include "engine/core/Handle.h"
#include "game/popups/SettingRow.h"

namespace engine {
class Button;
class ComponentRegistry;
class Text;
}  // namespace engine

namespace hushvale {

// Full screen on or off, one switch.
class SettingFullscreenRow final : public SettingRow {
public:
    // Both words are language keys, translated on each Refresh.
    static constexpr std::string_view kOnKey = "On";
    static constexpr std::string_view kOffKey = "Off";

    static void Register(engine::ComponentRegistry& registry);

protected:
    void Wire() override;
    void Refresh() override;

private:
    engine::Handle<engine::Button> switchBtn;
    engine::Handle<engine::Text> valueText;
};

}  // namespace hushvale
