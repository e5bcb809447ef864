#pragma once

#include "engine/ui/LayoutGroup.h"

namespace engine {

// Children in cells of one size, filling rows left to right, top to bottom. The
// column count is fixed, follows from a fixed row count, or (flexible) is as many
// cells as fit the width.
class GridLayoutGroup final : public LayoutGroup {
public:
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    static constexpr Vector2 kDefaultCellSize{100.0f, 100.0f};

    Vector2 cellSize() const { return m_cellSize; }
    void SetCellSize(Vector2 size) { m_cellSize = size; }
    Vector2 spacing() const { return m_spacing; }
    void SetSpacing(Vector2 spacing) { m_spacing = spacing; }
    Constraint constraint() const { return m_constraint; }
    void SetConstraint(Constraint constraint) { m_constraint = constraint; }
    int constraintCount() const { return m_constraintCount; }
    // At least 1.
    void SetConstraintCount(int count);

    float PreferredSize(LayoutAxis axis, Vector2 ownSize,
                        std::span<const LayoutChild> children) const override;
    void Arrange(LayoutAxis axis, Vector2 ownSize, std::span<const LayoutChild> children) const override;

private:
    int ColumnsFor(float width, int childCount) const;
    int PreferredColumns(int childCount) const;
    float Extent(LayoutAxis axis, int cells) const;

    Vector2 m_cellSize = kDefaultCellSize;
    Vector2 m_spacing;
    Constraint m_constraint = Constraint::Flexible;
    int m_constraintCount = 1;
};

}  // namespace engine
