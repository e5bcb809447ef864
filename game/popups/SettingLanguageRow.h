#pragma once

#include "engine/core/Handle.h"
#include "game/popups/SettingRow.h"

namespace engine {
class Button;
class ComponentRegistry;
class Text;
}  // namespace engine

namespace hushvale {

// The language: following the system, then each of the table's languages by its own name,
// stepped through backwards and forwards (round at either end).
class SettingLanguageRow final : public SettingRow {
public:
    // What the row shows for following the system.
    static constexpr std::string_view kFollowSystemKey = "Follow the system";
    // Each language's column holds that language's name in itself.
    static constexpr std::string_view kLanguageNameKey = "English";

    static void Register(engine::ComponentRegistry& registry);

protected:
    void Wire() override;
    void Refresh() override;

private:
    void Step(int by);

    engine::Handle<engine::Button> prevBtn;
    engine::Handle<engine::Button> nextBtn;
    engine::Handle<engine::Text> valueText;
};

}  // namespace hushvale
