#pragma once

#include <span>

#include "engine/core/Vector2.h"
#include "engine/ui/LayoutAxis.h"
#include "engine/ui/LayoutChild.h"
#include "engine/ui/TextAnchor.h"
#include "engine/ui/UiBehaviour.h"

namespace engine {

// Places the active children of its object (those without LayoutElement's
// ignoreLayout), one axis at a time. A group drives its children's anchors (to its
// top-left corner), their anchored positions and, where it controls their size,
// their size deltas. Its own preferred size is what its children need.
class LayoutGroup : public UiBehaviour {
public:
    struct Padding {
        float left = 0.0f;
        float right = 0.0f;
        float top = 0.0f;
        float bottom = 0.0f;
    };

    const Padding& padding() const { return m_padding; }
    void SetPadding(const Padding& padding) { m_padding = padding; }
    // Where the children sit when they take less room than there is.
    TextAnchor childAlignment() const { return m_childAlignment; }
    void SetChildAlignment(TextAnchor alignment) { m_childAlignment = alignment; }

    // `ownSize` is the group's size after the axes laid out so far.
    virtual float PreferredSize(LayoutAxis axis, Vector2 ownSize,
                                std::span<const LayoutChild> children) const = 0;
    virtual void Arrange(LayoutAxis axis, Vector2 ownSize, std::span<const LayoutChild> children) const = 0;

    void DescribeTo(UiNode& node) override;

protected:
    // The padding before the children: left, or top.
    float LeadingPadding(LayoutAxis axis) const;
    float PaddingTotal(LayoutAxis axis) const;
    // 0 puts the children at the leading edge, 1 at the trailing one.
    float AlignmentFraction(LayoutAxis axis) const;
    // The child's size as it stands: its preferred size when that drives it.
    static float ChildSize(const LayoutChild& child, LayoutAxis axis, bool controlled);
    // Puts the child's leading edge `offset` past the group's leading edge.
    static void Place(const LayoutChild& child, LayoutAxis axis, float offset, float size, bool setSize);

private:
    Padding m_padding;
    TextAnchor m_childAlignment = TextAnchor::UpperLeft;
};

}  // namespace engine
