#pragma once

#include <optional>
#include <vector>

#include "engine/core/Vector2.h"
#include "engine/nav/NavJumpPointSearch.h"
#include "engine/nav/NavPathSmoother.h"
#include "engine/nav/NavRegions.h"

namespace engine {

class NavGrid;
class NavPath;

inline constexpr float kNavDefaultAgentRadius = 0.15f;  // units
// Wider agents could not pass a corridor one cell wide; radii are clamped to this.
inline constexpr float kNavMaxAgentRadius = 0.45f;  // units

// Answers path queries on a NavGrid: a shortest walk over the cells (eight neighbours, no cutting
// of blocked corners), then string pulling. Its work arrays are sized to the grid once, so a
// query allocates nothing once warm. The grid must outlive the finder.
class NavPathFinder final {
public:
    explicit NavPathFinder(const NavGrid& grid);
    NavPathFinder(const NavPathFinder&) = delete;
    NavPathFinder& operator=(const NavPathFinder&) = delete;

    const NavGrid& Grid() const { return m_grid; }

    // Fills `path` from `from` to `to` for an agent of `agentRadius` units. A start off the
    // walkable cells is moved to the nearest walkable point; an unreachable destination gives a
    // Partial path to the nearest reachable point. False only when no cell is walkable.
    bool CalculatePath(Vector2 from, Vector2 to, NavPath& path, float agentRadius = kNavDefaultAgentRadius);

    // The walkable point nearest to `point`, if one is within `maxDistance` units.
    std::optional<Vector2> SamplePosition(Vector2 point, float maxDistance) const;
    // Where an agent standing at `point` belongs: the point itself when its cell is walkable, else
    // the nearest point of the nearest walkable cell, kept the agent's radius away from the edge.
    std::optional<Vector2> SnapToWalkable(Vector2 point, float agentRadius) const;

private:
    const NavGrid& m_grid;
    NavRegions m_regions;
    NavJumpPointSearch m_search;
    NavPathSmoother m_smoother;
    std::vector<int> m_chain;
};

}  // namespace engine
