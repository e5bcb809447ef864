#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {
class ComponentRegistry;
}

namespace hushvale {

// The white flash over something struck: unseen until shown, then fading out.
class AttackEffController final : public engine::Component {
public:
    static constexpr float kFadeSeconds = 0.8f;

    static void Register(engine::ComponentRegistry& registry);

    // Opaque at once, then transparent over kFadeSeconds; a new hit starts the fade again.
    void Show();
    engine::SpriteRenderer* Sp() const { return sp.Get(); }

protected:
    void Awake() override;

private:
    engine::Handle<engine::SpriteRenderer> sp;
};

}  // namespace hushvale
