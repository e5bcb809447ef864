/*
 * Tests steps against the navigation grid and shortens those that do not fit. Clamp splits a step
 * into pieces and passes them in turn to ClampPiece, each starting where the last one ended.
 * ClampPiece relies on Fits, which asks the grid about the footprint's corners.
 */
#include "game/survivors/WalkableStep.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/nav/NavigationService.h"

namespace hushvale {
namespace {

// Shorter than a wall is thick, so no step jumps over one however long the frame.
constexpr float kLongestPiece = 0.5f;  // units

engine::Vector3 ClampPiece(const engine::NavigationService& nav, engine::Vector3 from, engine::Vector3 to,
                           float footRadius) {
    if (WalkableStep::Fits(nav, to, footRadius)) return to;
    // The x part is tried first, so it wins where either part alone would fit.
    const engine::Vector3 alongX{to.x, from.y, to.z};
    if (WalkableStep::Fits(nav, alongX, footRadius)) return alongX;
    const engine::Vector3 alongY{from.x, to.y, to.z};
    if (WalkableStep::Fits(nav, alongY, footRadius)) return alongY;
    return from;
}

}  // namespace

bool WalkableStep::Fits(const engine::NavigationService& nav, engine::Vector3 at, float footRadius) {
    const std::array<engine::Vector2, 4> corners{{
        {at.x - footRadius, at.y - footRadius},
        {at.x + footRadius, at.y - footRadius},
        {at.x - footRadius, at.y + footRadius},
        {at.x + footRadius, at.y + footRadius},
    }};
    for (const engine::Vector2 corner : corners) {
        if (!nav.IsWalkable(corner)) return false;
    }
    return true;
}

engine::Vector3 WalkableStep::Clamp(const engine::NavigationService& nav, engine::Vector3 from,
                                    engine::Vector3 to, float footRadius) {
    // From a start that does not fit, short steps could all be refused and the walker would be
    // stuck.
    if (!nav.HasGrid() || !Fits(nav, from, footRadius)) return to;
    const engine::Vector3 step = to - from;
    // A step of 1.2 units gives ceil(2.4) = 3 pieces of 0.4. A step of no length gives 0, raised
    // to 1 to avoid dividing by zero.
    const int pieces = std::max(1, static_cast<int>(std::ceil(step.xy().Length() / kLongestPiece)));
    engine::Vector3 at = from;
    const engine::Vector3 piece = step / static_cast<float>(pieces);
    for (int i = 0; i < pieces; ++i) at = ClampPiece(nav, at, at + piece, footRadius);
    return at;
}

}  // namespace hushvale
