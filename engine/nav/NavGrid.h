#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/Vector2.h"
#include "engine/nav/NavCell.h"

namespace engine {

struct NavGridDef {
    NavCell origin{};       // the lowest cell covered
    int width = 0;          // cells
    int height = 0;         // cells
    bool walkable = false;  // initial state of every cell
};

// Which tile cells can be walked on. Cells outside the grid are blocked. Every change of
// walkability raises Generation(), so agents can tell that their path may be stale.
class NavGrid final {
public:
    static constexpr float kUnlimitedDistance = std::numeric_limits<float>::infinity();

    explicit NavGrid(const NavGridDef& def);
    // The smallest grid covering the cells, with exactly those cells walkable.
    static NavGrid FromWalkableCells(std::span<const NavCell> cells);

    static NavCell CellAt(Vector2 point);
    static Vector2 CentreOf(NavCell cell);
    // The point of the cell nearest to `point`, kept `inset` units (at most half a cell) inside it.
    static Vector2 ClosestPointInCell(NavCell cell, Vector2 point, float inset);

    NavCell Origin() const { return m_origin; }
    int Width() const { return m_width; }
    int Height() const { return m_height; }
    bool Contains(NavCell cell) const;

    bool IsWalkable(NavCell cell) const;
    bool IsWalkable(Vector2 point) const { return IsWalkable(CellAt(point)); }
    // Cells outside the grid cannot be changed; that is logged and ignored.
    void SetWalkable(NavCell cell, bool walkable);
    std::uint32_t Generation() const { return m_generation; }

    // The walkable cell nearest to the point (distance to the cell's area), within maxDistance units.
    std::optional<NavCell> NearestWalkableCell(Vector2 point, float maxDistance = kUnlimitedDistance) const {
        return NearestCell(point, maxDistance, [this](NavCell cell) { return IsWalkable(cell); });
    }
    // The same among the cells that `accept(NavCell)` takes. Equally near cells go to the one whose
    // centre is nearer, so cells along a wall do not tie.
    template <typename Accept>
    std::optional<NavCell> NearestCell(Vector2 point, float maxDistance, Accept&& accept) const;

    // True when a disc of `radius` units moved from `from` to `to` overlaps walkable cells only.
    // Conservative: it tests the square around the disc, so a passing segment never clips a corner.
    bool IsSegmentClear(Vector2 from, Vector2 to, float radius) const;

    // Flat indices for the path finder: the grid is stored with a blocked border ring, so the
    // eight neighbours of any grid cell are valid indices and need no bounds checks.
    int IndexCount() const { return static_cast<int>(m_walkable.size()); }
    int RowStride() const { return m_width + 2 * kBorder; }
    int IndexOf(NavCell cell) const;
    NavCell CellOf(int index) const;
    bool IsWalkableIndex(int index) const { return m_walkable[static_cast<size_t>(index)] != 0; }

private:
    static constexpr int kBorder = 1;

    static float DistanceSquaredToCell(Vector2 point, NavCell cell);
    static float DistanceSquaredToCentre(Vector2 point, NavCell cell);
    int RingsToCover(NavCell centre) const;
    template <typename Visit>
    void ForEachCellOfRing(NavCell centre, int ring, Visit&& visit) const;

    NavCell m_origin;
    int m_width;
    int m_height;
    std::vector<std::uint8_t> m_walkable;  // 1 = walkable, row by row, border included
    std::uint32_t m_generation = 0;
};

template <typename Accept>
std::optional<NavCell> NavGrid::NearestCell(Vector2 point, float maxDistance, Accept&& accept) const {
    const NavCell home = CellAt(point);
    std::optional<NavCell> best;
    float bestEdge = maxDistance * maxDistance;
    float bestCentre = kUnlimitedDistance;
    const int lastRing = RingsToCover(home);
    for (int ring = 0; ring <= lastRing; ++ring) {
        // No cell of this ring is nearer than ring - 1 units, since the point lies inside `home`.
        const float ringGap = static_cast<float>(ring > 0 ? ring - 1 : 0);
        if (ringGap * ringGap > bestEdge) {
            break;
        }
        ForEachCellOfRing(home, ring, [&](NavCell cell) {
            const float edge = DistanceSquaredToCell(point, cell);
            if (edge > bestEdge ||
                (best && edge == bestEdge && DistanceSquaredToCentre(point, cell) >= bestCentre)) {
                return;
            }
            if (accept(cell)) {
                best = cell;
                bestEdge = edge;
                bestCentre = DistanceSquaredToCentre(point, cell);
            }
        });
    }
    return best;
}

template <typename Visit>
void NavGrid::ForEachCellOfRing(NavCell centre, int ring, Visit&& visit) const {
    if (ring == 0) {
        visit(centre);
        return;
    }
    // Only the part of the ring inside the grid is walked, so a far-away point costs no more.
    const int minX = std::max(centre.x - ring, m_origin.x);
    const int maxX = std::min(centre.x + ring, m_origin.x + m_width - 1);
    const int minY = std::max(centre.y - ring + 1, m_origin.y);
    const int maxY = std::min(centre.y + ring - 1, m_origin.y + m_height - 1);
    for (const int y : {centre.y - ring, centre.y + ring}) {
        if (y < m_origin.y || y >= m_origin.y + m_height) {
            continue;
        }
        for (int x = minX; x <= maxX; ++x) {
            visit(NavCell{x, y});
        }
    }
    for (const int x : {centre.x - ring, centre.x + ring}) {
        if (x < m_origin.x || x >= m_origin.x + m_width) {
            continue;
        }
        for (int y = minY; y <= maxY; ++y) {
            visit(NavCell{x, y});
        }
    }
}

}  // namespace engine
