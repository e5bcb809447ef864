#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Collider2D;
class ComponentRegistry;
}  // namespace engine

namespace hushvale {

class MainGhostController;

// The player's ghost's shock range: the launchers its shock would reach now.
class GhostSkillAttackCheck final : public engine::Component {
public:
    static void Register(engine::ComponentRegistry& registry);

protected:
    void Awake() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;

private:
    engine::Handle<MainGhostController> mGhostCharactor;
};

}  // namespace hushvale
