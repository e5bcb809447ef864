#pragma once

#include "engine/core/EngineService.h"
#include "engine/physics/LayerMask.h"
#include "engine/ui/IWorldRaycaster.h"

namespace engine {
class Engine;
}

namespace hushvale {

// Finds the world object under a tap for the event system: the colliders on the tap
// layers (trigger areas included) that contain the point under the main camera, the one
// whose sprite draws on top winning. One per run.
class WorldClickRaycaster final : public engine::EngineService, public engine::IWorldRaycaster {
public:
    // The run's raycaster, handed to its event system.
    static WorldClickRaycaster& Install(engine::Engine& engine);

    // Taps hit the world's tap layers until told otherwise.
    explicit WorldClickRaycaster(engine::Engine& engine);

    engine::GameObject* Raycast(engine::Vector2 screenPosition) override;
    void SetMask(engine::LayerMask mask) { m_mask = mask; }

private:
    engine::Engine& m_engine;
    engine::LayerMask m_mask;
};

}  // namespace hushvale
