#include "game/ghosts/MonsterController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/resources/ComponentRegistry.h"

namespace hushvale {

void MonsterController::Register(engine::ComponentRegistry& registry) {
    registry.Register<MonsterController>("MonsterController")
        .Field("agent", &MonsterController::agent)
        .Field("targetPos", &MonsterController::targetPos);
}

// The agent moves in the plane and never turns, so there is nothing else to switch off.
void MonsterController::Start() {
    engine::NavMeshAgent* walker = agent.Get();
    const engine::GameObject* target = targetPos.Get();
    if (walker && target) walker->SetDestination(target->transform().position());
}

}  // namespace hushvale
