#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "engine/core/Vector2.h"

namespace engine {

class NavGrid;
class NavPath;

// String pulling: turns a chain of neighbouring cells into few corners by skipping every point
// that the previous corner can reach in a straight, clear line.
class NavPathSmoother final {
public:
    // `chain` holds grid indices from the start cell to the end cell; `start` and `end` are the
    // exact points inside those cells. Appends the corners, `start` first, to `path`.
    void Smooth(const NavGrid& grid, std::span<const int> chain, Vector2 start, Vector2 end, float radius,
                NavPath& path);

private:
    // The chain as points: the exact start and end, cell centres between.
    struct ChainPoints {
        const NavGrid& grid;
        std::span<const int> chain;
        Vector2 start;
        Vector2 end;

        size_t Last() const { return chain.size() - 1; }
        Vector2 At(size_t position) const;
    };

    // Only the chain's turning points can be corners: the points between two turns are on a line.
    void FindTurns(std::span<const int> chain);
    // The furthest turn the anchor sees in a clear line; `turn` walks along m_turns.
    size_t NextCorner(const ChainPoints& points, size_t anchor, float radius, size_t& turn) const;

    std::vector<size_t> m_turns;  // chain positions, ascending, the last one included
};

}  // namespace engine
