#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

namespace engine {
class Button;
}

namespace framework {

// Switches a selected look and a normal look, and disables its button while selected.
class TransformStateCtr final : public engine::Component {
public:
    void SetTargets(engine::GameObject* enableTarget, engine::GameObject* disableTarget,
                    engine::Button* clickBtn);
    // Missing targets are skipped.
    void SetState(bool selected);

private:
    engine::Handle<engine::GameObject> m_enableTransform;
    engine::Handle<engine::GameObject> m_disableTransform;
    engine::Handle<engine::Button> m_clickBtn;
};

}  // namespace framework
