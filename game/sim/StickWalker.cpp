/*
 * Turns a planned path into begin, move and end notifications for the stick. Step is called once a
 * frame: it replans when due, skips reached corners and pushes towards the next one, while
 * m_walking keeps begin and end in pairs.
 */
#include "game/sim/StickWalker.h"

#include "engine/core/Engine.h"
#include "engine/nav/NavigationService.h"
#include "game/match/GameResponse.h"

namespace hushvale {

bool StickWalker::Step(engine::Vector2 position, engine::Vector2 destination) {
    // Compared exactly, so a destination that moves at all is replanned at once.
    const bool newDestination = !m_planned || destination.x != m_destination.x || destination.y != m_destination.y;
    if (newDestination || m_engine.time().time() - m_plannedAt >= kReplanSeconds) Replan(position, destination);
    const auto corners = m_path.IsValid() ? m_path.Corners() : std::span<const engine::Vector2>{};
    // Several corners may be passed in one frame. Those left are at least 0.1 away, so the
    // division by the length below cannot be by zero.
    while (m_nextCorner < corners.size() && (corners[m_nextCorner] - position).Length() < kCornerReached)
        ++m_nextCorner;
    if (m_nextCorner >= corners.size()) {
        Stop();
        return false;
    }
    const engine::Vector2 toCorner = corners[m_nextCorner] - position;
    const engine::Vector2 direction = toCorner / toCorner.Length();
    if (!m_walking) {
        m_walking = true;
        GameResponse::OnUserBeginMove.Raise();
    }
    GameResponse::OnUserMove.Raise(direction.x, direction.y);
    return true;
}

void StickWalker::Stop() {
    if (!m_walking) return;
    m_walking = false;
    GameResponse::OnUserEndMove.Raise();
}

void StickWalker::Replan(engine::Vector2 position, engine::Vector2 destination) {
    m_planned = true;
    m_destination = destination;
    m_plannedAt = m_engine.time().time();
    m_nextCorner = 1;  // the first corner is where the character stands
    // A cleared path makes Step let go of the stick; the search is tried again a second later.
    if (!engine::NavigationService::Of(m_engine).CalculatePath(position, destination, m_path)) m_path.Clear();
}

}  // namespace hushvale
