/*
 * Stacks children along one axis and aligns them individually across it. PreferredSize reports the
 * room they need, and ArrangeAlong reuses that figure to find the free space, so measuring and
 * placing must keep counting sizes and spacing the same way.
 */
#include "engine/ui/LinearLayoutGroup.h"

#include <algorithm>

namespace engine {
float LinearLayoutGroup::PreferredSize(LayoutAxis axis, Vector2,
                                       std::span<const LayoutChild> children) const {
    float total = 0.0f;
    for (const LayoutChild& child : children) {
        const float size = ChildSize(child, axis, Controls(axis));
        // Children of 50, 70 and 30 with spacing 10 and total padding 20 need 150 + 20 + 20 = 190
        // along the stack, but 70 + 20 = 90 across it.
        total = axis == m_stackAxis ? total + size : std::max(total, size);
    }
    // Without the empty check, the unsigned count minus one would wrap to a huge number.
    if (axis == m_stackAxis && !children.empty())
        total += m_spacing * static_cast<float>(children.size() - 1);
    return total + PaddingTotal(axis);
}

void LinearLayoutGroup::Arrange(LayoutAxis axis, Vector2 ownSize,
                                std::span<const LayoutChild> children) const {
    if (axis == m_stackAxis) {
        ArrangeAlong(ownSize, children);
    } else {
        ArrangeAcross(axis, ownSize, children);
    }
}

void LinearLayoutGroup::ArrangeAlong(Vector2 ownSize, std::span<const LayoutChild> children) const {
    const LayoutAxis axis = m_stackAxis;
    const bool controls = Controls(axis);
    const float total = PreferredSize(axis, ownSize, children) - PaddingTotal(axis);
    const float inner = AlongAxis(ownSize, axis) - PaddingTotal(axis);
    // Free space of 130 at fraction 0.5 shifts the line by 65. If the children need more than
    // there is, the shift turns negative and a centred line overflows equally at both ends.
    float offset = LeadingPadding(axis) + (inner - total) * AlignmentFraction(axis);
    for (const LayoutChild& child : children) {
        const float size = ChildSize(child, axis, controls);
        Place(child, axis, offset, size, controls);
        offset += size + m_spacing;
    }
}

void LinearLayoutGroup::ArrangeAcross(LayoutAxis axis, Vector2 ownSize,
                                      std::span<const LayoutChild> children) const {
    const bool controls = Controls(axis);
    const float inner = AlongAxis(ownSize, axis) - PaddingTotal(axis);
    for (const LayoutChild& child : children) {
        // A controlled child fills the inner size, leaving no free space for the alignment to
        // share out.
        const float size = controls ? inner : ChildSize(child, axis, false);
        Place(child, axis, LeadingPadding(axis) + (inner - size) * AlignmentFraction(axis), size, controls);
    }
}

}  // namespace engine
