#pragma once

#include <string_view>

#include "engine/core/Handle.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenManager.h"  // a kept handle needs it complete
#include "framework/windows/Qir_AWindow.h"

namespace engine {
class ComponentRegistry;
class GameObject;
class Text;
}  // namespace engine

namespace hushvale {

// The tip banner: a short message that pulses in, stays some seconds and goes. The window
// stays shown between tips; only the banner comes and goes. Shown through TipController.
class Panel_Tip final : public framework::Qir_AWindow {
public:
    static constexpr std::string_view kUIResPath = "UI/Prefabs/Panel_Tip/Panel_Tip";
    static constexpr float kPulseScale = 0.9f;
    static constexpr float kPulseSeconds = 0.1f;  // each way

    static void Register(engine::ComponentRegistry& registry);

    // Restarts the banner with `content`; it disappears `second` seconds (0 or more) after its
    // pulse. The pulse and the stay run on game time, so a paused match holds the banner.
    void ShowTip(std::string_view content, int second);

    bool IsTipRunning() const { return myTipSq.IsActive(); }
    engine::GameObject* TipObj() const;
    engine::Text* TipText() const;

protected:
    void OnInitProperty(framework::UIWindowProperty& property) override;
    void OnInit() override;

private:
    void EndTip();

    engine::Handle<engine::GameObject> tipObj;
    engine::Handle<engine::Text> tipText;
    engine::Sequence myTipSq;
};

}  // namespace hushvale
