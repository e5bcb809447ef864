#pragma once

#include <functional>
#include <string_view>

#include "engine/core/Handle.h"
#include "game/popups/AnimatedPopup.h"

namespace engine {
class Button;
class ComponentRegistry;
class GameObject;
class Text;
}  // namespace engine

namespace hushvale {

// The network error notice; its message comes from the template. Opened by NetTipHelper.
class Panel_NetError final : public AnimatedPopup {
public:
    static constexpr std::string_view kUIResPath = "UI/Prefabs/Panel_NetError/Panel_NetError";

    static void Register(engine::ComponentRegistry& registry);

    // Runs after the close button hides the notice; kept until replaced.
    std::function<void()> closeEvent;

    void OnClickCloseBtn();

protected:
    void OnInitProperty(framework::UIWindowProperty& property) override;
    void OnInit() override;
    engine::GameObject* AnimatedBody() const override;

private:
    engine::Handle<engine::GameObject> tipObj;
    engine::Handle<engine::Text> tipText;
    engine::Handle<engine::Button> closeBtn;
};

}  // namespace hushvale
