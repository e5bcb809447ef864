/*
 * Reduces a cell chain to corners by jumping from each corner to a later turn it can see.
 * FindTurns lists the candidate positions, and NextCorner consumes them through a cursor that only
 * moves forward. The chain must hold at least one cell.
 */
#include "engine/nav/NavPathSmoother.h"

#include "engine/nav/NavGrid.h"
#include "engine/nav/NavPath.h"

namespace engine {

Vector2 NavPathSmoother::ChainPoints::At(size_t position) const {
    if (position == 0) {
        return start;
    }
    return position == Last() ? end : NavGrid::CentreOf(grid.CellOf(chain[position]));
}

void NavPathSmoother::Smooth(const NavGrid& grid, std::span<const int> chain, Vector2 start, Vector2 end,
                             float radius, NavPath& path) {
    path.AddCorner(start);
    const ChainPoints points{grid, chain, start, end};
    if (points.Last() == 0) {
        if (end != start) {
            path.AddCorner(end);
        }
        return;
    }
    FindTurns(chain);
    size_t turn = 0;
    for (size_t anchor = 0; anchor < points.Last();) {
        anchor = NextCorner(points, anchor, radius, turn);
        path.AddCorner(points.At(anchor));
    }
}

size_t NavPathSmoother::NextCorner(const ChainPoints& points, size_t anchor, float radius,
                                   size_t& turn) const {
    // A single-step fallback may have landed on the turn that failed last time, so passed turns
    // are dropped. The loop ends because the final turn is the chain's last position, which the
    // caller keeps above `anchor`.
    while (m_turns[turn] <= anchor) {
        ++turn;
    }
    size_t reach = anchor;
    while (turn < m_turns.size() &&
           points.grid.IsSegmentClear(points.At(anchor), points.At(m_turns[turn]), radius)) {
        reach = m_turns[turn];
        ++turn;
    }
    // An end point hugging a wall sees nothing in the wide test; one step along the chain stays
    // on walkable cells, because the chain never cuts corners.
    return reach == anchor ? anchor + 1 : reach;
}

void NavPathSmoother::FindTurns(std::span<const int> chain) {
    m_turns.clear();
    // Equal index differences mean the same direction: with a row stride of 10, the chain 11, 12,
    // 13, 23 turns at position 2, giving turns 2 and 3.
    for (size_t i = 1; i + 1 < chain.size(); ++i) {
        if (chain[i] - chain[i - 1] != chain[i + 1] - chain[i]) {
            m_turns.push_back(i);
        }
    }
    m_turns.push_back(chain.size() - 1);
}

}  // namespace engine
