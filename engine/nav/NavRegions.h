#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

class NavGrid;

// Labels the walkable cells by connected region, so "can I get there?" costs one comparison and
// a path finder never searches a whole region for a destination it cannot reach.
// Diagonal steps need both straight neighbours walkable, so regions are four-connected.
class NavRegions final {
public:
    static constexpr int kNoRegion = -1;

    // Relabels only when the grid changed since the last call.
    void Refresh(const NavGrid& grid);
    // By grid index; kNoRegion for blocked cells.
    int RegionOf(int index) const { return m_regionOf[static_cast<size_t>(index)]; }

private:
    void Flood(const NavGrid& grid, int seed, int region);

    std::vector<int> m_regionOf;
    std::vector<int> m_frontier;
    std::uint32_t m_generation = 0;
    bool m_labelled = false;
};

}  // namespace engine
