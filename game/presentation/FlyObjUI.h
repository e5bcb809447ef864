#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenManager.h"  // the handle needs it complete

namespace engine {
class ComponentRegistry;
}

namespace hushvale {

// One rising reward icon: an icon sprite and its "+n" label. A flight grows it for a
// second, shrinks it back to nothing for another while it rises a unit; it is free again
// once its scale is back at 0.
class FlyObjUI final : public engine::Component {
public:
    static constexpr float kGrowSeconds = 1.0f;
    static constexpr float kShrinkSeconds = 1.0f;
    static constexpr float kRiseUnits = 1.0f;

    static void Register(engine::ComponentRegistry& registry);

    // Replays the one sequence built on the first flight, from where that flight started.
    void Fly();
    bool IsFree() const;

    engine::SpriteRenderer* SpRender() const { return spRender.Get(); }
    engine::TextRenderer* Text() const { return mText.Get(); }

protected:
    void OnDestroy() override;

private:
    engine::Sequence BuildFlight();

    engine::Handle<engine::SpriteRenderer> spRender;
    engine::Handle<engine::TextRenderer> mText;
    engine::Sequence flySq;
};

}  // namespace hushvale
