#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Collider2D;
class ComponentRegistry;
}  // namespace engine

namespace hushvale {

class IGhostTarget;

// The player's ghost's reach: what it may strike or kill now. Its trigger meets props and
// survivors; the ghost hears the whole list whenever it changes.
class GhostAttackCheck final : public engine::Component {
public:
    static void Register(engine::ComponentRegistry& registry);

    // Targets still standing, in the order they came into reach.
    std::vector<IGhostTarget*> Targets() const;

protected:
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;
    void OnDisable() override;

private:
    void Tell();

    // By handle: a target may be destroyed while in reach.
    std::vector<engine::Handle<engine::Component>> mGhostTargetList;
};

}  // namespace hushvale
