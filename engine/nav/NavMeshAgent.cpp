/*
 * Connects a scene object to a grid walker that is created on demand. Calls that need the grid go
 * through Bound, which builds a new NavAgent when none exists or the bake count has changed, and
 * replays the stored settings, destination and stop state into it. Update then passes outside
 * moves to the agent, ticks it and copies its position back to the transform.
 */
#include "engine/nav/NavMeshAgent.h"

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavigationService.h"

namespace engine {

NavMeshAgent::NavMeshAgent() = default;
NavMeshAgent::~NavMeshAgent() = default;

NavAgent* NavMeshAgent::Bound() {
    NavigationService* service = engine().GetService<NavigationService>();
    if (!service || !service->Finder()) return nullptr;
    if (m_agent && m_bakeCount == service->BakeCount()) return m_agent.get();
    // Must be read before m_agent is replaced, because destination() asks the old agent.
    const Vector3 destination = this->destination();
    m_def.position = transform().position().xy();
    m_agent = std::make_unique<NavAgent>(*service->Finder(), m_def);
    m_bakeCount = service->BakeCount();
    m_lastWritten = m_agent->Position();
    if (m_hasDestination) m_agent->SetDestination(destination.xy());
    if (m_stopped) m_agent->Stop();
    return m_agent.get();
}

void NavMeshAgent::FollowOutsideMoves(NavAgent& agent) {
    const Vector2 here = transform().position().xy();
    // Any difference from the last written position counts as an outside move, so code that moves
    // the object on the agent's behalf must update m_lastWritten too.
    if (here != m_lastWritten) agent.Warp(here);
}

bool NavMeshAgent::SetDestination(Vector3 destination) {
    NavAgent* agent = Bound();
    if (!agent) return false;
    FollowOutsideMoves(*agent);
    agent->SetDestination(destination.xy());
    // Set only once an agent has taken the destination; a request made without a grid is dropped
    // rather than kept for a later bake.
    m_hasDestination = true;
    return true;
}

Vector3 NavMeshAgent::destination() const {
    return m_agent && m_hasDestination ? Vector3(m_agent->Destination()) : transform().position();
}

bool NavMeshAgent::isStopped() const {
    return m_stopped;
}

void NavMeshAgent::SetIsStopped(bool stopped) {
    // Recorded even without an agent, so that Bound can apply it to the next one.
    m_stopped = stopped;
    if (!m_agent) return;
    if (stopped) {
        m_agent->Stop();
    } else {
        m_agent->Resume();
    }
}

bool NavMeshAgent::pathPending() const {
    return m_agent && m_agent->IsPathPending();
}

bool NavMeshAgent::hasPath() const {
    return m_agent && m_agent->HasPath();
}

float NavMeshAgent::remainingDistance() const {
    return m_agent ? m_agent->RemainingDistance() : 0.0f;
}

Vector3 NavMeshAgent::velocity() const {
    return m_agent ? Vector3(m_agent->Velocity()) : Vector3();
}

void NavMeshAgent::Warp(Vector3 position) {
    // The transform moves first, so the warp works without a grid and an agent built by Bound
    // starts from the new place. The agent's own position is then written back, as it may differ
    // from the one asked for.
    transform().SetPosition({position.x, position.y, transform().position().z});
    if (NavAgent* agent = Bound()) {
        agent->Warp(position.xy());
        m_lastWritten = agent->Position();
        transform().SetPosition({m_lastWritten.x, m_lastWritten.y, transform().position().z});
    }
}

void NavMeshAgent::SetSpeed(float unitsPerSecond) {
    // Kept in m_def as well, so an agent built after a new bake starts with the current value.
    m_def.speed = unitsPerSecond;
    if (m_agent) m_agent->SetSpeed(unitsPerSecond);
}

void NavMeshAgent::SetAcceleration(float unitsPerSecondSquared) {
    m_def.acceleration = unitsPerSecondSquared;
    if (m_agent) m_agent->SetAcceleration(unitsPerSecondSquared);
}

void NavMeshAgent::SetStoppingDistance(float units) {
    m_def.stoppingDistance = units;
    if (m_agent) m_agent->SetStoppingDistance(units);
}

void NavMeshAgent::Update() {
    NavAgent* agent = Bound();
    if (!agent) return;
    FollowOutsideMoves(*agent);
    agent->Tick(time().deltaTime());
    m_lastWritten = agent->Position();
    transform().SetPosition({m_lastWritten.x, m_lastWritten.y, transform().position().z});
}

}  // namespace engine
