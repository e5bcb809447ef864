#pragma once

#include <cstdint>
#include <vector>

#include "engine/nav/NavOpenList.h"

namespace engine {

class NavGrid;

// A* over the grid's eight neighbours with octile costs, where a diagonal step needs both
// straight steps beside it walkable. It is jump point search: it runs along straight and
// diagonal lines and puts on the open list only the cells where a shortest path may turn, which
// keeps rooms and corridors from flooding the open list. Node records carry the stamp of the
// search that wrote them, so nothing is cleared between searches, and nothing is allocated.
class NavJumpPointSearch final {
public:
    explicit NavJumpPointSearch(const NavGrid& grid);

    // Fills `chain` with every grid index of a shortest walk from start to goal, both included.
    // When the goal cannot be reached, the chain holds the start alone.
    void FindChain(int start, int goal, std::vector<int>& chain);

private:
    static constexpr int kNone = -1;

    struct Node {
        float cost = 0.0f;       // units walked from the start
        float heuristic = 0.0f;  // octile units still to go
        int parent = kNone;
        std::uint32_t stamp = 0;  // the search that wrote this record; older ones read as unvisited
        std::int8_t dx = 0;       // the direction the node was entered from its parent
        std::int8_t dy = 0;
        bool closed = false;
    };
    struct Jump {
        int index = kNone;
        int steps = 0;
    };

    bool Search(int start, int goal);
    void BeginSearch(int goal);
    void ExpandSuccessors(int index);
    void ExpandForcedStraight(int index, int dx, int dy);
    void TryDirection(int index, int dx, int dy);
    Jump JumpStraight(int from, int dx, int dy) const;
    Jump JumpDiagonal(int from, int dx, int dy) const;
    bool HasForcedNeighbour(int index, int dx, int dy) const;
    void Visit(int index, int parent, float cost, int dx, int dy);
    float Heuristic(int index) const;
    void BuildChain(int goal, std::vector<int>& chain) const;
    bool Walkable(int index) const;
    int Offset(int dx, int dy) const { return dx + dy * m_stride; }

    const NavGrid& m_grid;
    int m_stride;
    std::vector<Node> m_nodes;
    NavOpenList m_open;
    std::uint32_t m_stamp = 0;
    int m_goal = kNone;
    int m_goalX = 0;
    int m_goalY = 0;
};

}  // namespace engine
