#pragma once

#include <cstddef>
#include <vector>

#include "engine/core/Vector2.h"
#include "engine/ui/LayoutAxis.h"
#include "engine/ui/LayoutChild.h"
#include "engine/ui/ScreenInsets.h"
#include "engine/ui/UiContext.h"
#include "engine/ui/UiNode.h"

namespace engine {

// Lays out the tree of one root canvas, one axis at a time: preferred sizes
// bottom-up, then rectangles top-down (safe areas, fitters and layout groups drive
// their rectangles on the way), and finally the local-to-screen matrices.
class LayoutSolver final {
public:
    struct Environment {
        Vector2 screenSize;  // pixels
        ScreenInsets safeInsets;
        UiContext context;  // pixelScale: the root canvas's scale
    };

    // nodes[begin] is the root canvas; its tree runs up to `end`, in pre-order.
    void Solve(std::vector<UiNode>& nodes, size_t begin, size_t end, const Environment& environment);

private:
    void PlaceRoot(UiNode& root);
    void ComputePreferredSizes(LayoutAxis axis);
    float PreferredSizeOf(int index, LayoutAxis axis);
    void LayOut(LayoutAxis axis);
    void ApplyDrivers(UiNode& node, LayoutAxis axis);
    void ComputeRect(UiNode& node, LayoutAxis axis);
    void ArrangeChildren(int index, LayoutAxis axis);
    const std::vector<LayoutChild>& LayoutChildrenOf(int index);
    void ComputeMatrices();

    std::vector<UiNode>* m_nodes = nullptr;
    size_t m_begin = 0;
    size_t m_end = 0;
    Environment m_environment;
    std::vector<LayoutChild> m_children;  // scratch, reused between groups
};

}  // namespace engine
