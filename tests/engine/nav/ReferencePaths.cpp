/*
 * Finds the cheapest walk over a grid by expanding cells in order of cost from the start, giving
 * the path finder's tests an independent answer. Costs sit in a flat array with one slot per cell,
 * and the queue holds slots that are turned back into cells when popped.
 */
#include "ReferencePaths.h"

#include <functional>
#include <limits>
#include <numbers>
#include <queue>
#include <utility>
#include <vector>

namespace engine::test {

std::optional<float> BestWalkCost(const NavGrid& grid, NavCell from, NavCell to) {
    // Row-major index relative to the origin, with no range check: from and to must lie inside the
    // grid, and neighbours are tested with IsWalkable first.
    const auto slot = [&](NavCell cell) {
        return static_cast<size_t>((cell.y - grid.Origin().y) * grid.Width() + (cell.x - grid.Origin().x));
    };
    std::vector<float> best(static_cast<size_t>(grid.Width() * grid.Height()),
                            std::numeric_limits<float>::infinity());
    using Entry = std::pair<float, int>;  // cost, slot
    // std::greater puts the cheapest entry on top; the default order would pop the dearest.
    std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open;
    best[slot(from)] = 0.0f;
    open.push({0.0f, static_cast<int>(slot(from))});
    while (!open.empty()) {
        const auto [cost, current] = open.top();
        open.pop();
        // A cell is pushed again when a cheaper way is found, and its older, dearer entries are
        // dropped here.
        if (cost > best[static_cast<size_t>(current)]) {
            continue;
        }
        const NavCell cell{grid.Origin().x + current % grid.Width(),
                           grid.Origin().y + current / grid.Width()};
        for (int dx = -1; dx <= 1; ++dx) {
            for (int dy = -1; dy <= 1; ++dy) {
                const NavCell next{cell.x + dx, cell.y + dy};
                const bool diagonal = dx != 0 && dy != 0;
                // Cells outside the grid are not walkable, so this also keeps slot() in range.
                // With (1, 0) blocked, going from (0, 0) to (1, 1) costs 2 through (0, 1), not
                // 1.41.
                if ((dx == 0 && dy == 0) || !grid.IsWalkable(next) ||
                    (diagonal && (!grid.IsWalkable(NavCell{cell.x + dx, cell.y}) ||
                                  !grid.IsWalkable(NavCell{cell.x, cell.y + dy})))) {
                    continue;
                }
                const float nextCost = cost + (diagonal ? std::numbers::sqrt2_v<float> : 1.0f);
                if (nextCost < best[slot(next)]) {
                    best[slot(next)] = nextCost;
                    open.push({nextCost, static_cast<int>(slot(next))});
                }
            }
        }
    }
    const float cost = best[slot(to)];
    return cost == std::numeric_limits<float>::infinity() ? std::nullopt : std::optional<float>(cost);
}

}  // namespace engine::test
