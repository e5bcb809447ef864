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

// Tells the player that ghost mode is open; the finish screen opens it once, on the third
// finished match. Both of its buttons close it.
class Panel_GhostUnLockTip final : public AnimatedPopup {
public:
    static constexpr std::string_view kUIResPath = "UI/Prefabs/Panel_GhostUnLockTip/Panel_GhostUnLockTip";

    static void Register(engine::ComponentRegistry& registry);

protected:
    void OnInitProperty(framework::UIWindowProperty& property) override;
    void OnInit() override;
    engine::GameObject* AnimatedBody() const override { return animateRoot.Get(); }

private:
    engine::Handle<engine::GameObject> animateRoot;
    engine::Handle<engine::Button> okBtn;
    engine::Handle<engine::Button> closeBtn;
};

}  // namespace hushvale
