#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class ComponentRegistry;
}

namespace hushvale {

class BaseGhostController;

// The ghost's hit marker: its trigger area is what bullets, barbs and traps touch, and
// they reach the ghost through it.
class GhostSelfTarget final : public engine::Component {
public:
    static void Register(engine::ComponentRegistry& registry);

    BaseGhostController* AttachGhost() const;
    void SetAttachGhost(BaseGhostController* ghost);

private:
    engine::Handle<BaseGhostController> attachGhost;
};

}  // namespace hushvale
