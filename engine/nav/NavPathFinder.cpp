/*
 * Answers a path query in stages: snap the start to a walkable cell, use region labels to settle
 * where the path can end, search for a chain of cells between the two, then smooth that chain into
 * corners. Because the end is chosen inside the start's region before the search begins, the
 * search is never sent after an unreachable cell.
 */
#include "engine/nav/NavPathFinder.h"

#include <algorithm>

#include "engine/nav/NavGrid.h"
#include "engine/nav/NavPath.h"

namespace engine {
namespace {

// Points placed inside a cell keep this far (units) from its edges, so they lie in the cell
// itself and not on the border shared with a blocked neighbour.
constexpr float kEdgeMargin = 0.01f;

float InsetFor(float radius) {
    return radius + kEdgeMargin;
}

float ClampRadius(float radius) {
    return std::clamp(radius, 0.0f, kNavMaxAgentRadius);
}

}  // namespace

NavPathFinder::NavPathFinder(const NavGrid& grid) : m_grid(grid), m_search(grid) {
    m_chain.reserve(static_cast<size_t>(grid.IndexCount()));
}

bool NavPathFinder::CalculatePath(Vector2 from, Vector2 to, NavPath& path, float agentRadius) {
    path.Clear();
    const float radius = ClampRadius(agentRadius);
    const std::optional<Vector2> start = SnapToWalkable(from, radius);
    if (!start) {
        path.Finish(NavPathStatus::Invalid);
        return false;
    }
    // Must run before the first RegionOf, since cells may have been switched since the last query.
    m_regions.Refresh(m_grid);
    const int startIndex = m_grid.IndexOf(NavGrid::CellAt(*start));
    const int region = m_regions.RegionOf(startIndex);
    const auto reachable = [&](NavCell cell) {
        return m_grid.IsWalkable(cell) && m_regions.RegionOf(m_grid.IndexOf(cell)) == region;
    };

    const bool complete = reachable(NavGrid::CellAt(to));
    // The start's own cell passes `reachable`, so with no distance limit there is a cell to
    // dereference.
    const NavCell endCell =
        complete ? NavGrid::CellAt(to) : *m_grid.NearestCell(to, NavGrid::kUnlimitedDistance, reachable);
    // A reachable `to` is kept exactly, even close to a wall; only a substituted end is inset, by
    // 0.16 for a radius of 0.15.
    const Vector2 end = complete ? to : NavGrid::ClosestPointInCell(endCell, to, InsetFor(radius));

    m_search.FindChain(startIndex, m_grid.IndexOf(endCell), m_chain);
    m_smoother.Smooth(m_grid, m_chain, *start, end, radius, path);
    path.Finish(complete ? NavPathStatus::Complete : NavPathStatus::Partial);
    return true;
}

std::optional<Vector2> NavPathFinder::SamplePosition(Vector2 point, float maxDistance) const {
    if (m_grid.IsWalkable(point)) {
        return point;
    }
    const std::optional<NavCell> cell = m_grid.NearestWalkableCell(point, maxDistance);
    if (!cell) {
        return std::nullopt;
    }
    // No agent is involved here, so only the bare margin is applied.
    return NavGrid::ClosestPointInCell(*cell, point, kEdgeMargin);
}

std::optional<Vector2> NavPathFinder::SnapToWalkable(Vector2 point, float agentRadius) const {
    if (m_grid.IsWalkable(point)) {
        return point;
    }
    const std::optional<NavCell> cell = m_grid.NearestWalkableCell(point);
    if (!cell) {
        return std::nullopt;
    }
    return NavGrid::ClosestPointInCell(*cell, point, InsetFor(ClampRadius(agentRadius)));
}

}  // namespace engine
