#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class CanvasScaler;
}

namespace framework {

// On the root canvas: follows the width on screens narrower than the scaler's reference
// and the height on wider ones, so the reference area always fits. Re-adapts when the
// screen changes size.
class UIAdaptor final : public engine::Component {
public:
    static constexpr float kMatchWidth = 0.0f;
    static constexpr float kMatchHeight = 1.0f;

protected:
    void Awake() override;
    void Update() override;

private:
    void Adapt();

    engine::Handle<engine::CanvasScaler> m_CanvasScaler;
    int m_LastScreenWidth = 0;
    int m_LastScreenHeight = 0;
};

}  // namespace framework
