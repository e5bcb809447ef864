/*
 * Walks an agent along a path from a NavPathFinder, speeding up, braking and stopping short of the
 * goal by the stopping distance. SetDestination and Warp only mark a path as pending; Tick plans
 * when one is pending or the grid's changes have spoiled the current one, then moves. The path,
 * the next corner's index and the arrived flag are shared by planning, movement and
 * RemainingDistance. The finder is held by reference and must outlive the agent.
 */
#include "engine/nav/NavAgent.h"

#include <algorithm>
#include <cmath>

#include "engine/nav/NavGrid.h"

namespace engine {
namespace {

// Checking a path against walkability changes needs no width: the path was planned clear, and
// only a newly blocked cell on it matters.
constexpr float kChangeCheckRadius = 0.0f;

}  // namespace

NavAgent::NavAgent(NavPathFinder& finder, const NavAgentDef& def)
    : m_finder(finder),
      m_position(finder.SnapToWalkable(def.position, def.radius).value_or(def.position)),
      m_radius(std::clamp(def.radius, 0.0f, kNavMaxAgentRadius)),
      m_speed(def.speed),
      m_acceleration(def.acceleration),
      m_stoppingDistance(def.stoppingDistance) {}

// Planning waits for Tick, so several calls between ticks cost one search, for the last
// destination.
void NavAgent::SetDestination(Vector2 destination) {
    m_destination = destination;
    m_hasDestination = true;
    m_pathPending = true;
}

// The path and destination stay, so after Resume the agent goes on from a standstill.
void NavAgent::Stop() {
    m_stopped = true;
    m_currentSpeed = 0.0f;
    m_velocity = {};
}

void NavAgent::Resume() {
    m_stopped = false;
}

void NavAgent::Warp(Vector2 position) {
    m_position = m_finder.SnapToWalkable(position, m_radius).value_or(position);
    m_currentSpeed = 0.0f;
    m_velocity = {};
    m_pathPending = m_hasDestination;
}

void NavAgent::Tick(float dtSeconds) {
    if (m_pathPending || PathWentStale()) {
        Plan();
    }
    Move(dtSeconds);
}

float NavAgent::RemainingDistance() const {
    if (m_pathPending) {
        // The old path may lead elsewhere, so until the new plan the straight line serves as an
        // estimate.
        return Vector2::Distance(m_position, m_destination);
    }
    if (!m_path.IsValid() || m_nextCorner >= m_path.Corners().size()) {
        return 0.0f;
    }
    return Vector2::Distance(m_position, m_path.Corners()[m_nextCorner]) + m_path.LengthFrom(m_nextCorner);
}

void NavAgent::Plan() {
    m_pathPending = false;
    m_arrived = false;
    // Recorded before the search, so a failed one is not tried again every tick while the grid
    // stays the same.
    m_plannedGeneration = m_finder.Grid().Generation();
    if (!m_finder.CalculatePath(m_position, m_destination, m_path, m_radius)) {
        return;
    }
    // The path starts where the agent may stand, which differs when it stood off the walkable cells.
    m_position = m_path.Corners().front();
    // Corner 0 is where the agent now stands, so it heads for corner 1.
    m_nextCorner = 1;
}

bool NavAgent::PathWentStale() {
    const std::uint32_t generation = m_finder.Grid().Generation();
    if (!m_hasDestination || generation == m_plannedGeneration) {
        return false;
    }
    // Noted before the checks, so each grid change is examined once.
    m_plannedGeneration = generation;
    // Any change may open a way that was missing, so a path that is not complete is planned again
    // without looking at its cells.
    if (m_path.Status() != NavPathStatus::Complete) {
        return true;
    }
    return !m_arrived && !RemainingPathIsClear();
}

bool NavAgent::RemainingPathIsClear() const {
    const NavGrid& grid = m_finder.Grid();
    const auto corners = m_path.Corners();
    // Starts at the agent, so a cell blocked behind it does not force a new plan.
    Vector2 from = m_position;
    for (size_t i = m_nextCorner; i < corners.size(); ++i) {
        if (!grid.IsSegmentClear(from, corners[i], kChangeCheckRadius)) {
            return false;
        }
        from = corners[i];
    }
    return true;
}

void NavAgent::Move(float dtSeconds) {
    if (!HasPath() || m_arrived || m_stopped) {
        m_velocity = {};
        return;
    }
    const float distanceToStop = RemainingDistance() - m_stoppingDistance;
    if (distanceToStop <= 0.0f) {
        Arrive();
        return;
    }
    // Never faster than lets the agent brake to a halt exactly where it should stop.
    const float brakingSpeed = std::sqrt(2.0f * m_acceleration * distanceToStop);
    // The braking limit comes from v² = 2ad: with acceleration 4 and 2 units left it is sqrt(16) =
    // 4, however high m_speed is.
    m_currentSpeed = std::min({m_currentSpeed + m_acceleration * dtSeconds, m_speed, brakingSpeed});
    const float step = m_currentSpeed * dtSeconds;
    // A long tick could overshoot, so the last step is cut to the distance left.
    if (step >= distanceToStop) {
        Advance(distanceToStop);
        Arrive();
        return;
    }
    Advance(step);
}

void NavAgent::Advance(float distance) {
    const auto corners = m_path.Corners();
    Vector2 direction{};
    // What is left of the step carries past a corner: a step of 5 with the corner 3 away goes 2
    // along the next leg.
    while (distance > 0.0f && m_nextCorner < corners.size()) {
        const Vector2 corner = corners[m_nextCorner];
        const float toCorner = Vector2::Distance(m_position, corner);
        // On a zero-length leg the earlier direction stands, and nothing is divided by zero.
        if (toCorner > 0.0f) {
            direction = (corner - m_position) * (1.0f / toCorner);
        }
        if (toCorner > distance) {
            m_position = m_position + direction * distance;
            break;
        }
        m_position = corner;
        distance -= toCorner;
        ++m_nextCorner;
    }
    m_velocity = direction * m_currentSpeed;
}

// The path is kept; the flag holds Move still until Plan clears it.
void NavAgent::Arrive() {
    m_arrived = true;
    m_currentSpeed = 0.0f;
    m_velocity = {};
}

}  // namespace engine
