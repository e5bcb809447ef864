#pragma once

#include "engine/ui/LayoutGroup.h"

namespace engine {

// Lines its children up along one axis with spacing between them. Controlling the
// child size gives each child its preferred size along the line and the whole
// inner size across it.
class LinearLayoutGroup : public LayoutGroup {
public:
    float spacing() const { return m_spacing; }
    void SetSpacing(float spacing) { m_spacing = spacing; }
    bool controlChildWidth() const { return m_controlChildSize[AxisIndex(LayoutAxis::Horizontal)]; }
    void SetControlChildWidth(bool control) {
        m_controlChildSize[AxisIndex(LayoutAxis::Horizontal)] = control;
    }
    bool controlChildHeight() const { return m_controlChildSize[AxisIndex(LayoutAxis::Vertical)]; }
    void SetControlChildHeight(bool control) {
        m_controlChildSize[AxisIndex(LayoutAxis::Vertical)] = control;
    }

    float PreferredSize(LayoutAxis axis, Vector2 ownSize,
                        std::span<const LayoutChild> children) const override;
    void Arrange(LayoutAxis axis, Vector2 ownSize, std::span<const LayoutChild> children) const override;

protected:
    explicit LinearLayoutGroup(LayoutAxis stackAxis) : m_stackAxis(stackAxis) {}

private:
    bool Controls(LayoutAxis axis) const { return m_controlChildSize[AxisIndex(axis)]; }
    void ArrangeAlong(Vector2 ownSize, std::span<const LayoutChild> children) const;
    void ArrangeAcross(LayoutAxis axis, Vector2 ownSize, std::span<const LayoutChild> children) const;

    LayoutAxis m_stackAxis;
    float m_spacing = 0.0f;
    bool m_controlChildSize[2] = {false, false};
};

}  // namespace engine
