#pragma once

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

// Tells the player their survivor was killed and at which place; they may end the match
// or keep watching it.
class Panel_OnlineKilledGame final : public AnimatedPopup {
public:
    static constexpr std::string_view kUIResPath = "UI/Prefabs/Panel_OnlineKilledGame/Panel_OnlineKilledGame";
    static constexpr std::string_view kRankKey = "You are number <color=red>{0}</color>!";
    // Black, but all but clear: it still takes every touch.
    static constexpr float kMaskAlpha = 0.01f;

    static void Register(engine::ComponentRegistry& registry);

    // Ends the match as lost once the popup has finished closing.
    void OnClickExitBtn();
    // Keep watching.
    void OnClickCloseBtn();
    engine::Text* ManRankResultText() const;

protected:
    void OnInitProperty(framework::UIWindowProperty& property) override;
    void OnInit() override;
    void OnBeforeShow(const framework::Qir_WindowParamPtr& showData) override;
    engine::GameObject* AnimatedBody() const override;

private:
    engine::Handle<engine::GameObject> animateRoot;
    engine::Handle<engine::Button> exitBtn;
    engine::Handle<engine::Button> watchBtn;
    engine::Handle<engine::Text> manRankResultText;
};

}  // namespace hushvale
