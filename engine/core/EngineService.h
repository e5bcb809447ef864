#pragma once

namespace engine {

// A module the engine owns for one run (physics world, tweens, renderer...).
// Services outlive the scene, so components may unregister from them on destroy.
class EngineService {
public:
    virtual ~EngineService() = default;
};

}  // namespace engine
