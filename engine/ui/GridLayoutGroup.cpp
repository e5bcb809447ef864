/*
 * Measures and places children in equal cells, one axis per call. The column count drives both
 * jobs: the constraint sets it, or the width does when the grid is flexible. Rows follow from the
 * columns by rounding up, so the width must be settled before the vertical size is asked.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Rounds up for a positive b: 7 children in 3 columns give (7 + 2) / 3 = 3 rows.
int CeilDivide(int a, int b) {
    return (a + b - 1) / b;
}

}  // namespace

void GridLayoutGroup::SetConstraintCount(int count) {
    m_constraintCount = std::max(count, 1);
}

int GridLayoutGroup::ColumnsFor(float width, int childCount) const {
    switch (m_constraint) {
        case Constraint::FixedColumnCount:
            return m_constraintCount;
        case Constraint::FixedRowCount:
            return std::max(CeilDivide(childCount, m_constraintCount), 1);
        case Constraint::Flexible:
            break;
    }
    // With an inner width of 320, cells of 100 and spacing of 10, (320 + 10) / 110 gives 3
    // columns.
    const float inner = width - PaddingTotal(LayoutAxis::Horizontal);
    const float pitch = m_cellSize.x + m_spacing.x;
    // A pitch of zero or less cannot be divided by, so the children all go in one row.
    if (pitch <= 0.0f)
        return std::max(childCount, 1);
    // One more spacing than gaps fits, since the last cell has none after it.
    return std::max(static_cast<int>(std::floor((inner + m_spacing.x) / pitch)), 1);
}

int GridLayoutGroup::PreferredColumns(int childCount) const {
    // The fixed constraints ignore the width, so 0 will do.
    if (m_constraint != Constraint::Flexible)
        return ColumnsFor(0.0f, childCount);
    // A flexible grid would like to be square.
    return std::max(static_cast<int>(std::ceil(std::sqrt(static_cast<float>(childCount)))), 1);
}

float GridLayoutGroup::Extent(LayoutAxis axis, int cells) const {
    if (cells <= 0)
        return 0.0f;
    return AlongAxis(m_cellSize, axis) * static_cast<float>(cells) +
           AlongAxis(m_spacing, axis) * static_cast<float>(cells - 1);
}

float GridLayoutGroup::PreferredSize(LayoutAxis axis, Vector2 ownSize,
                                     std::span<const LayoutChild> children) const {
    const int count = static_cast<int>(children.size());
    if (count == 0)
        return PaddingTotal(axis);
    if (axis == LayoutAxis::Horizontal)
        return Extent(axis, PreferredColumns(count)) + PaddingTotal(axis);
    const int columns = ColumnsFor(ownSize.x, count);
    return Extent(axis, CeilDivide(count, columns)) + PaddingTotal(axis);
}

void GridLayoutGroup::Arrange(LayoutAxis axis, Vector2 ownSize, std::span<const LayoutChild> children) const {
    const int count = static_cast<int>(children.size());
    if (count == 0)
        return;
    // Capped at the child count, so 2 children in a 5-column grid are aligned as a block of 2.
    const int columns = std::min(ColumnsFor(ownSize.x, count), count);
    const int cellsAlong = axis == LayoutAxis::Horizontal ? columns : CeilDivide(count, columns);
    const float inner = AlongAxis(ownSize, axis) - PaddingTotal(axis);
    // The alignment fraction of the leftover space goes before the first cell.
    const float start = LeadingPadding(axis) + (inner - Extent(axis, cellsAlong)) * AlignmentFraction(axis);
    const float pitch = AlongAxis(m_cellSize, axis) + AlongAxis(m_spacing, axis);
    for (int i = 0; i < count; ++i) {
        const int cell = axis == LayoutAxis::Horizontal ? i % columns : i / columns;
        Place(children[i], axis, start + pitch * static_cast<float>(cell), AlongAxis(m_cellSize, axis), true);
    }
}

}  // namespace engine
