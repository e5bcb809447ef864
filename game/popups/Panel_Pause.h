#pragma once

#include <string_view>

#include "engine/core/Handle.h"
#include "framework/windows/Qir_AWindow.h"

namespace engine {
class Button;
class ComponentRegistry;
}  // namespace engine

namespace hushvale {

// Freezes the match (game time stops) and offers to go on or to leave it. Opened by the
// match HUD's back button; the back key goes on as well.
class Panel_Pause final : public framework::Qir_AWindow {
public:
    static constexpr std::string_view kUIResPath = "UI/Prefabs/Panel_Pause/Panel_Pause";

    static void Register(engine::ComponentRegistry& registry);

    // Leaves the match for the main menu, after the pause has told it is over.
    void OnClickBackBtn();
    void OnClickContinueBtn();

protected:
    void OnInitProperty(framework::UIWindowProperty& property) override;
    void OnInit() override;
    void OnBeforeShow(const framework::Qir_WindowParamPtr& showData) override;
    void OnBeforeHide(const framework::Qir_WindowParamPtr& hideData) override;
    void OnAndroidBackDown() override;

private:
    engine::Handle<engine::Button> backBtn;
    engine::Handle<engine::Button> continueBtn;
};

}  // namespace hushvale
