/*
 * Labels regions by scanning the grid in index order and flooding from each walkable cell that has
 * no label yet. The labels are kept until the grid's generation differs, so repeated queries on an
 * unchanged grid cost one comparison.
 */
#include "engine/nav/NavRegions.h"

#include <array>

#include "engine/nav/NavGrid.h"

namespace engine {

void NavRegions::Refresh(const NavGrid& grid) {
    // The flag forces the first labelling even if the grid's generation equals the initial 0.
    if (m_labelled && m_generation == grid.Generation()) {
        return;
    }
    m_labelled = true;
    m_generation = grid.Generation();
    m_regionOf.assign(static_cast<size_t>(grid.IndexCount()), kNoRegion);
    m_frontier.reserve(static_cast<size_t>(grid.IndexCount()));
    int regions = 0;
    for (int index = 0; index < grid.IndexCount(); ++index) {
        if (grid.IsWalkableIndex(index) && RegionOf(index) == kNoRegion) {
            Flood(grid, index, regions++);
        }
    }
}

void NavRegions::Flood(const NavGrid& grid, int seed, int region) {
    const int stride = grid.RowStride();
    const std::array<int, 4> steps{1, -1, stride, -stride};
    m_frontier.clear();
    m_frontier.push_back(seed);
    // Cells are labelled when pushed, not when popped, so none enters the frontier twice and the
    // reserved capacity is enough.
    m_regionOf[static_cast<size_t>(seed)] = region;
    while (!m_frontier.empty()) {
        const int index = m_frontier.back();
        m_frontier.pop_back();
        for (const int step : steps) {
            // The blocked border ring keeps every neighbour index inside the grid.
            const int neighbour = index + step;
            if (grid.IsWalkableIndex(neighbour) && RegionOf(neighbour) == kNoRegion) {
                m_regionOf[static_cast<size_t>(neighbour)] = region;
                m_frontier.push_back(neighbour);
            }
        }
    }
}

}  // namespace engine
