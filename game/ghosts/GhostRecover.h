#pragma once

#include "engine/core/Component.h"

namespace engine {
class Collider2D;
class ComponentRegistry;
}  // namespace engine

namespace hushvale {

// A recovery zone on the map: the player's ghost, hurt, recovers while it stands inside.
class GhostRecover final : public engine::Component {
public:
    static void Register(engine::ComponentRegistry& registry);

protected:
    void OnTriggerStay2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;
};

}  // namespace hushvale
