#pragma once

#include "engine/ui/LayoutAxis.h"
#include "engine/ui/UiBehaviour.h"

namespace engine {

// Sizes its own rectangle to its preferred size on the chosen axes: the size its
// text or sprite asks for, or what its layout group needs for its children. Inside
// a layout group it wins over the group's sizing of that axis.
class ContentSizeFitter final : public UiBehaviour {
public:
    enum class FitMode { Unconstrained, PreferredSize };

    FitMode horizontalFit() const { return m_fit[AxisIndex(LayoutAxis::Horizontal)]; }
    void SetHorizontalFit(FitMode mode) { m_fit[AxisIndex(LayoutAxis::Horizontal)] = mode; }
    FitMode verticalFit() const { return m_fit[AxisIndex(LayoutAxis::Vertical)]; }
    void SetVerticalFit(FitMode mode) { m_fit[AxisIndex(LayoutAxis::Vertical)] = mode; }
    bool Fits(LayoutAxis axis) const { return m_fit[AxisIndex(axis)] == FitMode::PreferredSize; }

    void DescribeTo(UiNode& node) override;

private:
    FitMode m_fit[2] = {FitMode::Unconstrained, FitMode::Unconstrained};
};

}  // namespace engine
