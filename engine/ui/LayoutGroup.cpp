/*
 * Shared arithmetic for layout groups: padding, alignment, child sizes and the write into a
 * child's RectTransform. An enabled group registers itself on its node, where LayoutSolver finds
 * it. Derived groups measure with ChildSize and hand the result to Place, which needs that size to
 * locate the pivot.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/UiNode.h"

namespace engine {
void LayoutGroup::DescribeTo(UiNode& node) {
    if (enabled())
        node.layoutGroup = this;
}

float LayoutGroup::LeadingPadding(LayoutAxis axis) const {
    return axis == LayoutAxis::Horizontal ? m_padding.left : m_padding.top;
}

float LayoutGroup::PaddingTotal(LayoutAxis axis) const {
    return axis == LayoutAxis::Horizontal ? m_padding.left + m_padding.right
                                          : m_padding.top + m_padding.bottom;
}

float LayoutGroup::AlignmentFraction(LayoutAxis axis) const {
    return axis == LayoutAxis::Horizontal ? HorizontalFraction(m_childAlignment)
                                          : VerticalFractionFromTop(m_childAlignment);
}

// A fitted child counts at its preferred size even when uncontrolled, because its fitter gives it
// that size later in the same pass.
float LayoutGroup::ChildSize(const LayoutChild& child, LayoutAxis axis, bool controlled) {
    if (controlled || child.fitted[AxisIndex(axis)])
        return AlongAxis(child.preferredSize, axis);
    const RectTransform& rect = *child.rect;
    // With coinciding anchors the size delta is the whole size, usable before this pass computes
    // the rectangle.
    const bool pointAnchors = AlongAxis(rect.anchorMin(), axis) == AlongAxis(rect.anchorMax(), axis);
    return pointAnchors ? AlongAxis(rect.sizeDelta(), axis) : AlongAxis(rect.rect().size(), axis);
}

void LayoutGroup::Place(const LayoutChild& child, LayoutAxis axis, float offset, float size, bool setSize) {
    RectTransform& rect = *child.rect;
    // Anchored at the group's top-left corner: x grows rightwards, y downwards.
    const float corner = axis == LayoutAxis::Horizontal ? 0.0f : 1.0f;
    rect.SetAnchors(WithAxis(rect.anchorMin(), axis, corner), WithAxis(rect.anchorMax(), axis, corner));
    if (setSize)
        rect.SetSizeDelta(WithAxis(rect.sizeDelta(), axis, size));
    const float pivot = AlongAxis(rect.pivot(), axis);
    // The anchored position is the pivot's. With offset 10, size 40 and pivot 0.5, y is -30, so
    // the top edge lands at -10.
    const float position =
        axis == LayoutAxis::Horizontal ? offset + size * pivot : -(offset + size * (1.0f - pivot));
    rect.SetAnchoredPosition(WithAxis(rect.anchoredPosition(), axis, position));
}

}  // namespace engine
