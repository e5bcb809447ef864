/*
 * Finds a cheapest eight-way walk between two grid indices and writes it out cell by cell. Search
 * pops the cheapest open node, closes it and expands it; each expansion runs along a line until a
 * jump finds a cell worth stopping at, and Visit records that cell or lowers its cost. Once the
 * goal is popped, BuildChain follows the parents back and fills in the cells the jumps skipped.
 * Node records, the open list and the goal fields are shared by these steps, so BeginSearch must
 * run before anything is visited.
 */
#include "engine/nav/NavJumpPointSearch.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <numbers>

#include "engine/nav/NavGrid.h"

namespace engine {
namespace {

constexpr float kStraightCost = 1.0f;
constexpr float kDiagonalCost = std::numbers::sqrt2_v<float>;
constexpr std::array<int, 2> kSides{1, -1};

}  // namespace

// The stride and the node array are sized once from the grid, while walkability is read live, so
// cells may change between searches.
NavJumpPointSearch::NavJumpPointSearch(const NavGrid& grid)
    : m_grid(grid),
      m_stride(grid.RowStride()),
      m_nodes(static_cast<size_t>(grid.IndexCount())),
      m_open(grid.IndexCount()) {}

// Both indices must belong to cells inside the border ring, since neighbours are read without
// bounds checks. A chain holding just the start also results when start equals goal, so compare
// its last entry with the goal to tell success from failure.
void NavJumpPointSearch::FindChain(int start, int goal, std::vector<int>& chain) {
    chain.clear();
    if (Search(start, goal)) {
        BuildChain(goal, chain);
    } else {
        chain.push_back(start);
    }
}

bool NavJumpPointSearch::Search(int start, int goal) {
    BeginSearch(goal);
    Visit(start, kNone, 0.0f, 0, 0);
    while (!m_open.IsEmpty()) {
        const int index = m_open.PopCheapest();
        // The goal counts as found when popped, not when first visited, because a cheaper way to
        // it may still turn up while it waits in the open list.
        if (index == goal) {
            return true;
        }
        m_nodes[static_cast<size_t>(index)].closed = true;
        ExpandSuccessors(index);
    }
    return false;
}

void NavJumpPointSearch::BeginSearch(int goal) {
    // Raising the stamp makes every older record read as unvisited. Zero is skipped because it is
    // the stamp of records that were never written.
    if (++m_stamp == 0) {
        // After 2^32 searches the stamps wrap; forget every record once.
        for (Node& node : m_nodes) {
            node.stamp = 0;
        }
        m_stamp = 1;
    }
    m_open.Clear();
    m_goal = goal;
    m_goalX = goal % m_stride;
    m_goalY = goal / m_stride;
}

void NavJumpPointSearch::ExpandSuccessors(int index) {
    const Node& node = m_nodes[static_cast<size_t>(index)];
    const int dx = node.dx;
    const int dy = node.dy;
    // The start has no arrival direction that could rule anything out, so it tries all eight.
    if (node.parent == kNone) {
        for (const int x : {-1, 0, 1}) {
            for (const int y : {-1, 0, 1}) {
                if (x != 0 || y != 0) {
                    TryDirection(index, x, y);
                }
            }
        }
        return;
    }
    if (dx != 0 && dy != 0) {
        // Everything else a diagonal arrival could reach is reached as cheaply without this cell.
        TryDirection(index, dx, 0);
        TryDirection(index, 0, dy);
        TryDirection(index, dx, dy);
        return;
    }
    TryDirection(index, dx, dy);
    ExpandForcedStraight(index, dx, dy);
}

// Handles the turns that an obstacle beside a straight run opens up. Both the side step and the
// diagonal past it are tried, and the test must match HasForcedNeighbour, or a jump would stop at
// a cell whose turns are never expanded.
void NavJumpPointSearch::ExpandForcedStraight(int index, int dx, int dy) {
    for (const int side : kSides) {
        // Moving along x, the sides are along y, and the other way round.
        const int sideX = dx == 0 ? side : 0;
        const int sideY = dy == 0 ? side : 0;
        const int sideCell = index + Offset(sideX, sideY);
        if (Walkable(sideCell) && !Walkable(sideCell - Offset(dx, dy))) {
            TryDirection(index, sideX, sideY);
            TryDirection(index, dx + sideX, dy + sideY);
        }
    }
}

void NavJumpPointSearch::TryDirection(int index, int dx, int dy) {
    const bool diagonal = dx != 0 && dy != 0;
    const Jump jump = diagonal ? JumpDiagonal(index, dx, dy) : JumpStraight(index, dx, dy);
    if (jump.index == kNone) {
        return;
    }
    const float stepCost = diagonal ? kDiagonalCost : kStraightCost;
    // The cost covers the whole jump: three diagonal steps add about 4.24 to the cost of the node
    // it started from.
    const float cost = m_nodes[static_cast<size_t>(index)].cost + stepCost * static_cast<float>(jump.steps);
    Visit(jump.index, index, cost, dx, dy);
}

// Runs until the goal or a cell with a forced neighbour, and returns an empty Jump when a blocked
// cell comes first. Starting at x = 2 and stopping at x = 5 gives 3 steps.
NavJumpPointSearch::Jump NavJumpPointSearch::JumpStraight(int from, int dx, int dy) const {
    const int step = Offset(dx, dy);
    int steps = 1;
    // The blocked border ring ends every run inside the grid.
    for (int current = from + step; Walkable(current); current += step, ++steps) {
        if (current == m_goal || HasForcedNeighbour(current, dx, dy)) {
            return {current, steps};
        }
    }
    return {};
}

NavJumpPointSearch::Jump NavJumpPointSearch::JumpDiagonal(int from, int dx, int dy) const {
    const int horizontal = Offset(dx, 0);
    const int vertical = Offset(0, dy);
    int steps = 0;
    int current = from;
    // No corner cutting: both straight cells beside the diagonal step must be walkable.
    while (Walkable(current + horizontal) && Walkable(current + vertical) &&
           Walkable(current + horizontal + vertical)) {
        current += horizontal + vertical;
        ++steps;
        // A diagonal run must also stop where a straight run from this cell would find something,
        // since the path may have to turn here to get there. The straight results are only probed;
        // expanding this cell later repeats them and records the nodes.
        if (current == m_goal || JumpStraight(current, dx, 0).index != kNone ||
            JumpStraight(current, 0, dy).index != kNone) {
            return {current, steps};
        }
    }
    return {};
}

bool NavJumpPointSearch::HasForcedNeighbour(int index, int dx, int dy) const {
    // A side cell is forced when the cell behind it is blocked: the previous cell could not
    // have reached it diagonally, so a shortest path may turn here.
    const int step = Offset(dx, dy);
    // When moving along +x at (4, 2), the side cell (4, 3) is forced if it is walkable and (3, 3)
    // is blocked.
    const int side = dx != 0 ? Offset(0, 1) : Offset(1, 0);
    return (Walkable(index + side) && !Walkable(index + side - step)) ||
           (Walkable(index - side) && !Walkable(index - side - step));
}

void NavJumpPointSearch::Visit(int index, int parent, float cost, int dx, int dy) {
    Node& node = m_nodes[static_cast<size_t>(index)];
    if (node.stamp != m_stamp) {
        // The heuristic depends only on the cell and the goal, so it is computed at the first
        // visit and reused when the cost drops.
        const float heuristic = Heuristic(index);
        node = Node{.cost = cost,
                    .heuristic = heuristic,
                    .parent = parent,
                    .stamp = m_stamp,
                    .dx = static_cast<std::int8_t>(dx),
                    .dy = static_cast<std::int8_t>(dy),
                    .closed = false};
        m_open.Push(index, cost + heuristic, heuristic);
        return;
    }
    // The octile heuristic is consistent, so a closed node already has its cheapest cost.
    if (node.closed || cost >= node.cost) {
        return;
    }
    // The direction has to change together with the parent: it decides which successors are tried,
    // and BuildChain steps back along it.
    node.cost = cost;
    node.parent = parent;
    node.dx = static_cast<std::int8_t>(dx);
    node.dy = static_cast<std::int8_t>(dy);
    m_open.Lower(index, cost + node.heuristic, node.heuristic);
}

// Counts diagonal steps for the shorter axis and straight ones for the rest: 5 by 2 cells gives 5
// + 0.414 * 2, about 5.83. It never exceeds the true cost, since obstacles can only lengthen a
// walk.
float NavJumpPointSearch::Heuristic(int index) const {
    const int dx = std::abs(index % m_stride - m_goalX);
    const int dy = std::abs(index / m_stride - m_goalY);
    return static_cast<float>(std::max(dx, dy)) +
           (kDiagonalCost - kStraightCost) * static_cast<float>(std::min(dx, dy));
}

void NavJumpPointSearch::BuildChain(int goal, std::vector<int>& chain) const {
    // Walk back from jump point to jump point, filling in the straight or diagonal run between.
    int index = goal;
    while (true) {
        const Node& node = m_nodes[static_cast<size_t>(index)];
        if (node.parent == kNone) {
            chain.push_back(index);
            break;
        }
        const int step = Offset(node.dx, node.dy);
        // The parent itself is left out here and pushed by the next round as its own index, so no
        // cell appears twice.
        for (int cell = index; cell != node.parent; cell -= step) {
            chain.push_back(cell);
        }
        index = node.parent;
    }
    std::reverse(chain.begin(), chain.end());
}

bool NavJumpPointSearch::Walkable(int index) const {
    return m_grid.IsWalkableIndex(index);
}

}  // namespace engine
