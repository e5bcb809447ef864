#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Handle.h"
#include "framework/windows/Qir_AWindow.h"

namespace engine {
class Button;
class ComponentRegistry;
class RectTransform;
class ScrollRect;
}  // namespace engine

namespace hushvale {

class StageButton;
struct StageConfig;

// The numbered stages as a list of buttons, "Level N": the stages up to the saved progress are
// open and start the stage through the matchmaking screen; later ones are shown locked and
// start nothing. The main menu opens it for a stage match.
class Panel_Stage final : public framework::Qir_AWindow {
public:
    static constexpr std::string_view kUIResPath = "UI/Prefabs/Panel_Stage/Panel_Stage";

    static void Register(engine::ComponentRegistry& registry);

    void Refresh();
    void StartStage_Unlock(int id);
    void StartStage_lock(int id);
    // The buttons of the list, in stage order.
    std::vector<StageButton*> Buttons() const;

protected:
    void OnInitProperty(framework::UIWindowProperty& property) override;
    void OnInit() override;
    void OnAfterShow(const framework::Qir_WindowParamPtr& showData) override;

private:
    void PutBackAll();

    engine::Handle<StageButton> stageButton;
    engine::Handle<engine::Button> backButton;
    engine::Handle<engine::RectTransform> buttonParent;
    engine::Handle<engine::ScrollRect> scrollRect;
    const StageConfig* config = nullptr;
};

}  // namespace hushvale
