#pragma once

#include <string_view>

#include "engine/core/Handle.h"
#include "game/popups/AnimatedPopup.h"

namespace engine {
class Button;
class ComponentRegistry;
class GameObject;
}  // namespace engine

namespace hushvale {

// Asks whether to leave the match. The match runs on behind it; only the joystick and map
// dragging are held.
class Panel_OnlineExitGame final : public AnimatedPopup {
public:
    static constexpr std::string_view kUIResPath = "UI/Prefabs/Panel_OnlineExitGame/Panel_OnlineExitGame";

    static void Register(engine::ComponentRegistry& registry);

    // The match is left once the popup has finished closing.
    void OnClickExitBtn();
    void OnClickCloseBtn();

protected:
    void OnInitProperty(framework::UIWindowProperty& property) override;
    void OnInit() override;
    void OnBeforeShow(const framework::Qir_WindowParamPtr& showData) override;
    engine::GameObject* AnimatedBody() const override;

private:
    engine::Handle<engine::GameObject> animateRoot;
    engine::Handle<engine::Button> exitBtn;
    engine::Handle<engine::Button> closeBtn;
};

}  // namespace hushvale
