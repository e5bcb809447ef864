#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class ComponentRegistry;
}

namespace hushvale {

class BloodController;

// The display over a ghost's head: its health bar with the level label, and the experience
// bar that only the player's ghost of an endless ghost-mode match shows.
class GhostBloodController final : public engine::Component {
public:
    static constexpr int kFillOrder = 21;
    static constexpr int kFrameOrder = 20;
    static constexpr float kRaise = 0.2f;  // units above the authored place

    static void Register(engine::ComponentRegistry& registry);

    // For a new look: draw orders, the level, and whether experience shows (empty).
    void Init(int level, bool showExperience);
    void SetBloodPercent(float percent);
    void SetExpBloodPercent(float percent);
    void SetGhostLevel(int level);

    BloodController* GhostBlood() const;
    BloodController* GhostExpBlood() const;

protected:
    void Awake() override;

private:
    engine::Handle<BloodController> ghostBlood;
    engine::Handle<BloodController> ghostExpBlood;
};

}  // namespace hushvale
