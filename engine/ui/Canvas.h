#pragma once

#include "engine/ui/UiBehaviour.h"

namespace engine {

// The root of a UI tree drawn over the world in screen space. Canvases draw in
// sortingOrder (ties in the order they were enabled); a canvas nested in another
// draws as part of its parent unless it overrides sorting, in which case it takes
// its own place among all canvases by its sortingOrder. Disabling a canvas hides
// its whole tree. Canvas groups and masks above a nested canvas still apply to it.
class Canvas final : public UiBehaviour {
public:
    int sortingOrder() const { return m_sortingOrder; }
    void SetSortingOrder(int order) { m_sortingOrder = order; }
    bool overrideSorting() const { return m_overrideSorting; }
    void SetOverrideSorting(bool override) { m_overrideSorting = override; }
    // True when no canvas sits above this one.
    bool isRootCanvas() const;

    void DescribeTo(UiNode& node) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    int m_sortingOrder = 0;
    bool m_overrideSorting = false;
};

}  // namespace engine
