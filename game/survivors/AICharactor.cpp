/*
 * Walks a survivor to a point with its navigation agent and reports the arrival. SetDestination
 * starts the run animation and hands the point to the agent that TryGetAgent finds; with a
 * callback it also starts CheckArrival, which asks IsWalking once a frame. The agent handle is
 * filled at first need and kept.
 */
#include "game/survivors/AICharactor.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/routines/Wait.h"

namespace hushvale {

void AICharactor::Register(engine::ComponentRegistry& registry) {
    registry.Register<AICharactor>("AICharactor");
}

engine::NavMeshAgent* AICharactor::TryGetAgent() {
    if (!agent) {
        agent = gameObject().GetComponentInChildren<engine::NavMeshAgent>(true);
        if (engine::NavMeshAgent* found = agent.Get()) found->SetSpeed(kAgentSpeed);
    }
    if (!agent) engine::Log::Error(gameObject().name() + ": a computer survivor without a navigation agent");
    return agent.Get();
}

void AICharactor::SetDestination(engine::Vector3 pos) {
    PlayRun();
    engine::NavMeshAgent* walker = TryGetAgent();
    if (!walker) return;
    walker->SetEnabled(true);
    walker->SetDestination(pos);
}

void AICharactor::SetDestination(engine::Vector3 pos, std::function<void()> onComplete) {
    SetDestination(pos);
    StopRoutine(m_arrivalRoutine);
    m_arrivalRoutine = agent ? StartRoutine(CheckArrival(std::move(onComplete))) : 0;
}

bool AICharactor::IsWalking() const {
    // A path still being computed counts as walking, whatever distance is left; without an agent
    // the answer is false.
    const engine::NavMeshAgent* walker = agent.Get();
    return walker && (walker->pathPending() || walker->remainingDistance() >= kArrivalDistance);
}

engine::Routine AICharactor::CheckArrival(std::function<void()> onComplete) {
    // Waiting a frame first keeps the callback from running before SetDestination has stored this
    // routine's id.
    co_yield engine::Wait::NextFrame();
    while (IsWalking()) {
        SetFlipX(agent->velocity().x > 0.0f ? 1.0f : -1.0f);
        co_yield engine::Wait::NextFrame();
    }
    // Cleared before the callback, which may set a new destination and store a new id here.
    m_arrivalRoutine = 0;
    if (onComplete) onComplete();
}

}  // namespace hushvale
