#pragma once

#include <functional>

#include "engine/core/Handle.h"
#include "engine/core/Vector3.h"
#include "engine/routines/Routine.h"
#include "game/survivors/BaseCharactor.h"

namespace engine {
class ComponentRegistry;
class NavMeshAgent;
}  // namespace engine

namespace hushvale {

// A computer-steered survivor: walks with the navigation agent among its children.
class AICharactor final : public BaseCharactor {
public:
    static constexpr float kAgentSpeed = 2.0f;       // units per second
    static constexpr float kArrivalDistance = 0.1f;  // units left to walk that count as there

    static void Register(engine::ComponentRegistry& registry);

    AICharactor() { isMine = false; }

    void SetDestination(engine::Vector3 pos);
    // onComplete runs once, on arrival; a new destination drops the old one's.
    void SetDestination(engine::Vector3 pos, std::function<void()> onComplete);
    // Null, with an error line, when the survivor has no agent.
    engine::NavMeshAgent* TryGetAgent();

private:
    engine::Routine CheckArrival(std::function<void()> onComplete);
    bool IsWalking() const;

    engine::Handle<engine::NavMeshAgent> agent;
    engine::RoutineId m_arrivalRoutine = 0;
};

}  // namespace hushvale
