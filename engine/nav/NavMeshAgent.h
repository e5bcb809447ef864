#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Vector3.h"
#include "engine/nav/NavAgent.h"

namespace engine {

class NavigationService;

// Walks its object over the run's NavigationService grid, in game time (Update). The agent
// never turns the object; z is left as it is. Moving the object from outside (placing a
// character) is taken as a warp. Without a baked grid it stands still and answers as an
// agent without a path, so a caller waiting for arrival never waits forever.
class NavMeshAgent final : public Component {
public:
    NavMeshAgent();
    ~NavMeshAgent() override;

    // False when there is no grid to plan on.
    bool SetDestination(Vector3 destination);
    Vector3 destination() const;
    // Halts at once and keeps the path; false walks on from standstill.
    bool isStopped() const;
    void SetIsStopped(bool stopped);
    bool pathPending() const;
    bool hasPath() const;
    float remainingDistance() const;
    Vector3 velocity() const;
    void Warp(Vector3 position);

    float speed() const { return m_def.speed; }
    void SetSpeed(float unitsPerSecond);
    float acceleration() const { return m_def.acceleration; }
    void SetAcceleration(float unitsPerSecondSquared);
    float stoppingDistance() const { return m_def.stoppingDistance; }
    void SetStoppingDistance(float units);
    float radius() const { return m_def.radius; }
    // Takes effect when the agent next binds to a grid.
    void SetRadius(float units) { m_def.radius = units; }

protected:
    void Update() override;

private:
    // Null without a grid. A new bake replaces the agent, keeping its destination.
    NavAgent* Bound();
    void FollowOutsideMoves(NavAgent& agent);

    NavAgentDef m_def;
    std::unique_ptr<NavAgent> m_agent;
    uint64_t m_bakeCount = 0;
    Vector2 m_lastWritten;  // where Update put the object; anything else is an outside move
    bool m_hasDestination = false;
    bool m_stopped = false;
};

}  // namespace engine
