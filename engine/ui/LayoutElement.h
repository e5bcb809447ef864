#pragma once

#include <optional>

#include "engine/ui/LayoutAxis.h"
#include "engine/ui/UiBehaviour.h"

namespace engine {

// Tells layout groups and size fitters about one element: leave it out, or use
// these preferred sizes instead of what its content asks for.
class LayoutElement final : public UiBehaviour {
public:
    bool ignoreLayout() const { return m_ignoreLayout; }
    void SetIgnoreLayout(bool ignore) { m_ignoreLayout = ignore; }
    std::optional<float> preferredSize(LayoutAxis axis) const { return m_preferred[AxisIndex(axis)]; }
    // No value: the content decides.
    void SetPreferredSize(LayoutAxis axis, std::optional<float> size) { m_preferred[AxisIndex(axis)] = size; }

    void DescribeTo(UiNode& node) override;

private:
    bool m_ignoreLayout = false;
    std::optional<float> m_preferred[2];
};

}  // namespace engine
