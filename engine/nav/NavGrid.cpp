/*
 * Keeps walkability as one byte per cell in a flat array ringed by blocked cells, and answers
 * geometric questions from it. Points become cells by flooring, cells become indices by offsetting
 * from the origin, and both the cell queries and the swept segment test end in the same array
 * read. Queries check bounds before they form an index, because beyond the ring an index would
 * land in another row or outside the array.
 */
#include "engine/nav/NavGrid.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Log.h"

namespace engine {
namespace {

// Segments are tested at least this wide (units), so a path never slips between two blocked
// cells that touch only at a corner.
constexpr float kMinClearance = 1.0e-3f;
constexpr float kHalfCell = 0.5f;

// std::floor is a library call on baseline x86-64; the segment test runs this per column.
int FloorToInt(float value) {
    // The cast truncates toward zero, which is one too high for negative fractions: -1.25 gives
    // -1, and since -1.25 < -1 the result drops to -2. The value must fit an int.
    const int truncated = static_cast<int>(value);
    return truncated - (value < static_cast<float>(truncated) ? 1 : 0);
}

// Cells whose open interval [c, c + 1) overlaps the open interval (low, high).
int FirstCellOverlapping(float low) {
    return FloorToInt(low);
}
int LastCellOverlapping(float high) {
    // Negating turns the floor into a ceiling, so a bound lying exactly on a cell edge leaves out
    // the next cell: 3.0 gives 2, while 3.2 gives 3.
    return -FloorToInt(-high) - 1;
}

}  // namespace

NavGrid::NavGrid(const NavGridDef& def)
    : m_origin(def.origin),
      m_width(std::max(def.width, 0)),
      m_height(std::max(def.height, 0)),
      m_walkable(static_cast<size_t>((m_width + 2 * kBorder) * (m_height + 2 * kBorder)), 0) {
    if (!def.walkable) {
        return;
    }
    for (int y = 0; y < m_height; ++y) {
        for (int x = 0; x < m_width; ++x) {
            m_walkable[static_cast<size_t>(IndexOf({m_origin.x + x, m_origin.y + y}))] = 1;
        }
    }
}

NavGrid NavGrid::FromWalkableCells(std::span<const NavCell> cells) {
    if (cells.empty()) {
        return NavGrid(NavGridDef{});
    }
    NavCell low = cells.front();
    NavCell high = cells.front();
    for (const NavCell cell : cells) {
        low = {std::min(low.x, cell.x), std::min(low.y, cell.y)};
        high = {std::max(high.x, cell.x), std::max(high.y, cell.y)};
    }
    // Both extremes are inclusive, hence the + 1: x from -2 to 3 needs a width of 6. A cell listed
    // twice is simply set twice.
    NavGrid grid(NavGridDef{.origin = low, .width = high.x - low.x + 1, .height = high.y - low.y + 1});
    for (const NavCell cell : cells) {
        grid.m_walkable[static_cast<size_t>(grid.IndexOf(cell))] = 1;
    }
    return grid;
}

NavCell NavGrid::CellAt(Vector2 point) {
    return {FloorToInt(point.x), FloorToInt(point.y)};
}

Vector2 NavGrid::CentreOf(NavCell cell) {
    return {static_cast<float>(cell.x) + kHalfCell, static_cast<float>(cell.y) + kHalfCell};
}

Vector2 NavGrid::ClosestPointInCell(NavCell cell, Vector2 point, float inset) {
    // Limiting the inset to half a cell keeps each lower bound from passing its upper one, which
    // std::clamp requires.
    const float margin = std::clamp(inset, 0.0f, kHalfCell);
    const float x = static_cast<float>(cell.x);
    const float y = static_cast<float>(cell.y);
    return {std::clamp(point.x, x + margin, x + 1.0f - margin),
            std::clamp(point.y, y + margin, y + 1.0f - margin)};
}

bool NavGrid::Contains(NavCell cell) const {
    return cell.x >= m_origin.x && cell.x < m_origin.x + m_width && cell.y >= m_origin.y &&
           cell.y < m_origin.y + m_height;
}

bool NavGrid::IsWalkable(NavCell cell) const {
    return Contains(cell) && IsWalkableIndex(IndexOf(cell));
}

void NavGrid::SetWalkable(NavCell cell, bool walkable) {
    if (!Contains(cell)) {
        Log::Warning("NavGrid: cell (" + std::to_string(cell.x) + ", " + std::to_string(cell.y) +
                     ") is outside the grid; walkability unchanged");
        return;
    }
    std::uint8_t& stored = m_walkable[static_cast<size_t>(IndexOf(cell))];
    const std::uint8_t wanted = walkable ? 1 : 0;
    // Writing the value a cell already has leaves the generation alone, so it does not make
    // planned paths look stale.
    if (stored != wanted) {
        stored = wanted;
        ++m_generation;
    }
}

// With origin (-2, 0) and width 4 the stride is 6, so cell (-2, 0) maps to 1 * 6 + 1 = 7. CellOf
// reverses this.
int NavGrid::IndexOf(NavCell cell) const {
    return (cell.y - m_origin.y + kBorder) * RowStride() + (cell.x - m_origin.x + kBorder);
}

NavCell NavGrid::CellOf(int index) const {
    return {index % RowStride() - kBorder + m_origin.x, index / RowStride() - kBorder + m_origin.y};
}

// The largest distance along either axis to the grid's outer cells, so rings up to this number
// reach them all even from a centre outside the grid.
int NavGrid::RingsToCover(NavCell centre) const {
    const int lastX = m_origin.x + m_width - 1;
    const int lastY = m_origin.y + m_height - 1;
    return std::max({std::abs(centre.x - m_origin.x), std::abs(centre.x - lastX),
                     std::abs(centre.y - m_origin.y), std::abs(centre.y - lastY)});
}

float NavGrid::DistanceSquaredToCell(Vector2 point, NavCell cell) {
    return (ClosestPointInCell(cell, point, 0.0f) - point).SqrLength();
}

float NavGrid::DistanceSquaredToCentre(Vector2 point, NavCell cell) {
    return (CentreOf(cell) - point).SqrLength();
}

bool NavGrid::IsSegmentClear(Vector2 from, Vector2 to, float radius) const {
    const float clearance = std::max(radius, kMinClearance);
    // Going left to right keeps run from being negative; the swept area is the same in both
    // directions.
    if (from.x > to.x) {
        std::swap(from, to);
    }
    const float run = to.x - from.x;
    const bool vertical = run <= 0.0f;
    const float slope = vertical ? 0.0f : (to.y - from.y) / run;

    const int firstColumn = FirstCellOverlapping(from.x - clearance);
    const int lastColumn = LastCellOverlapping(to.x + clearance);
    if (firstColumn < m_origin.x || lastColumn >= m_origin.x + m_width) {
        return false;  // cells outside the grid are blocked
    }
    for (int column = firstColumn; column <= lastColumn; ++column) {
        // The part of the segment whose square reaches into this column.
        const float left = std::max(from.x, static_cast<float>(column) - clearance);
        const float right = std::min(to.x, static_cast<float>(column + 1) + clearance);
        const float yAtLeft = vertical ? std::min(from.y, to.y) : from.y + (left - from.x) * slope;
        const float yAtRight = vertical ? std::max(from.y, to.y) : from.y + (right - from.x) * slope;
        // From (0.5, 0.5) to (2.5, 1.5) with clearance 0.25, column 1 sees x from 0.75 to 2.25 and
        // y from 0.625 to 1.375, so rows 0 and 1 are tested.
        const int firstRow = FirstCellOverlapping(std::min(yAtLeft, yAtRight) - clearance);
        const int lastRow = LastCellOverlapping(std::max(yAtLeft, yAtRight) + clearance);
        if (firstRow < m_origin.y || lastRow >= m_origin.y + m_height) {
            return false;
        }
        const int lastIndex = IndexOf({column, lastRow});
        for (int index = IndexOf({column, firstRow}); index <= lastIndex; index += RowStride()) {
            if (!IsWalkableIndex(index)) {
                return false;
            }
        }
    }
    return true;
}

}  // namespace engine
