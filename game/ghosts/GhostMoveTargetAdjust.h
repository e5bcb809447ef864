#pragma once

#include "engine/core/Component.h"

namespace engine {
class ComponentRegistry;
}

namespace hushvale {

// A look's movement anchor on the player's ghost: the point that moves and meets walls, named
// after the look's template (optionally followed by "_" and any text). Its sprite is only an
// editing aid and is hidden.
class GhostMoveTargetAdjust final : public engine::Component {
public:
    static void Register(engine::ComponentRegistry& registry);

protected:
    void Awake() override;
};

}  // namespace hushvale
