#pragma once

#include <cstddef>
#include <cstdint>

#include "engine/core/Vector2.h"
#include "engine/nav/NavPath.h"
#include "engine/nav/NavPathFinder.h"

namespace engine {

struct NavAgentDef {
    Vector2 position{};
    float radius = kNavDefaultAgentRadius;  // units, clamped below half a cell
    float speed = 3.5f;                     // top speed, units per second
    float acceleration = 8.0f;              // units per second squared, speeding up and braking; positive
    float stoppingDistance = 0.0f;          // units short of the path end where the agent stops
};

// Walks a path found on its finder's grid, in game time: nothing moves outside Tick.
// The agent owns its position; whoever shows it copies the position out after each Tick.
class NavAgent final {
public:
    explicit NavAgent(NavPathFinder& finder, const NavAgentDef& def = {});

    // The path is planned at the next Tick, as an asynchronous planner would deliver it, and
    // IsPathPending() is true until then. Unreachable destinations end at the nearest reachable point.
    void SetDestination(Vector2 destination);
    // Halts at once; the path is kept, and Resume() walks on from standstill.
    void Stop();
    void Resume();
    // Moves the agent without walking (onto the walkable cells) and re-plans a set destination.
    void Warp(Vector2 position);

    // Plans when a plan is due (a new destination, or a walkability change that touches the
    // path), then moves. A zero step (a paused game) still plans but does not move.
    void Tick(float dtSeconds);

    Vector2 Position() const { return m_position; }
    Vector2 Destination() const { return m_destination; }
    Vector2 Velocity() const { return m_velocity; }
    float Radius() const { return m_radius; }
    float Speed() const { return m_speed; }
    void SetSpeed(float unitsPerSecond) { m_speed = unitsPerSecond; }
    float Acceleration() const { return m_acceleration; }
    void SetAcceleration(float unitsPerSecondSquared) { m_acceleration = unitsPerSecondSquared; }
    float StoppingDistance() const { return m_stoppingDistance; }
    void SetStoppingDistance(float units) { m_stoppingDistance = units; }

    bool IsStopped() const { return m_stopped; }
    bool IsPathPending() const { return m_pathPending; }
    // A planned path is in force (Complete or Partial; see Path().Status()).
    bool HasPath() const { return !m_pathPending && m_path.IsValid(); }
    // Standing at the path end, or within the stopping distance of it.
    bool HasReachedDestination() const { return HasPath() && m_arrived; }
    // Units left along the path. While pending, the straight distance to the destination;
    // without a path, 0, so a caller waiting for arrival never waits forever.
    float RemainingDistance() const;
    const NavPath& Path() const { return m_path; }

private:
    void Plan();
    // True when the grid changed since the plan and the change may matter: a remaining
    // segment now crosses a blocked cell, or the path fell short and the way may have opened.
    bool PathWentStale();
    bool RemainingPathIsClear() const;
    void Move(float dtSeconds);
    void Advance(float distance);
    void Arrive();

    NavPathFinder& m_finder;
    Vector2 m_position;
    Vector2 m_destination{};
    Vector2 m_velocity{};
    float m_radius;
    float m_speed;
    float m_acceleration;
    float m_stoppingDistance;
    float m_currentSpeed = 0.0f;  // units per second along the path
    NavPath m_path;
    size_t m_nextCorner = 0;
    std::uint32_t m_plannedGeneration = 0;
    bool m_hasDestination = false;
    bool m_pathPending = false;
    bool m_stopped = false;
    bool m_arrived = false;
};

}  // namespace engine
