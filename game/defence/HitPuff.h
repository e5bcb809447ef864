#pragma once

#include "engine/core/Component.h"
#include "engine/core/Vector3.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenManager.h"  // the handle needs it complete

namespace engine {
class ComponentRegistry;
}

namespace hushvale {

// The small burst a bullet leaves where it hits: its sprite swells and fades, then hides.
// It stands beside the bullets, not under them, so a bullet hidden at once still shows it.
class HitPuff final : public engine::Component {
public:
    static constexpr float kStartScale = 0.4f;
    static constexpr float kEndScale = 1.2f;
    static constexpr float kSeconds = 0.35f;

    static void Register(engine::ComponentRegistry& registry);

    void Play(engine::Vector3 worldPos);

private:
    engine::Sequence m_burst;
};

}  // namespace hushvale
