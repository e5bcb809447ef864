#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"

namespace engine {
class Graphic;
}

namespace framework {

// Tints every other graphic under a button with the button's pressed tint while it is
// pressed, and its normal tint otherwise, fading as the button fades (real time). It
// follows the button's own state, so it sees exactly the presses the button sees.
class QirBtnClickStateSync final : public engine::Component {
public:
    // Graphics that keep their own look; set before the object first runs.
    void SetExcludeGraphics(std::vector<engine::Graphic*> graphics);

protected:
    void Awake() override;
    void Start() override;
    void LateUpdate() override;
    void OnDisable() override;

private:
    enum class Look { Normal, Pressed };

    void Enter(Look look, bool instant);

    engine::Handle<engine::Button> m_TargetButton;
    std::vector<engine::Handle<engine::Graphic>> m_AllGraphics;
    std::vector<engine::Handle<engine::Graphic>> m_ExcludeGraphics;
    Look m_look = Look::Normal;
};

}  // namespace framework
