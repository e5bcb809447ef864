#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class ComponentRegistry;
class NavMeshAgent;
class GameObject;
}  // namespace engine

namespace hushvale {

// A small walker: once active it walks its agent to its authored target, and that is all.
class MonsterController final : public engine::Component {
public:
    static void Register(engine::ComponentRegistry& registry);

protected:
    void Start() override;

private:
    engine::Handle<engine::NavMeshAgent> agent;
    engine::Handle<engine::GameObject> targetPos;
};

}  // namespace hushvale
