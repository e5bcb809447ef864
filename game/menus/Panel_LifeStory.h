#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Handle.h"
#include "framework/windows/Qir_AWindow.h"

namespace engine {
class Button;
class ComponentRegistry;
class Image;
class Text;
}  // namespace engine

namespace hushvale {

class LifeStoryItem;

// The player's totals between matches: the level with its experience bar and one row per
// counter of the life-story table, in the table's order.
class Panel_LifeStory final : public framework::Qir_AWindow {
public:
    static constexpr std::string_view kUIResPath = "UI/Prefabs/Panel_LifeStory/Panel_LifeStory";

    static void Register(engine::ComponentRegistry& registry);

    void OnClickCloseBtn() { Hide(); }
    const std::vector<engine::Handle<LifeStoryItem>>& Rows() const { return runtimeItems; }

protected:
    void OnInitProperty(framework::UIWindowProperty& property) override;
    void OnInit() override;
    void OnBeforeShow(const framework::Qir_WindowParamPtr& showData) override;

private:
    engine::Handle<engine::Button> closeBtn;
    engine::Handle<engine::Image> ExpImg;
    engine::Handle<engine::Text> currentLvText;
    engine::Handle<engine::Text> nextLvText;
    engine::Handle<LifeStoryItem> mLifeItem;
    std::vector<engine::Handle<LifeStoryItem>> runtimeItems;
};

}  // namespace hushvale
