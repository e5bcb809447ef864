#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "engine/ui/LayoutSolver.h"
#include "engine/ui/ScreenInsets.h"
#include "engine/ui/UiContext.h"
#include "engine/ui/UiNode.h"
#include "engine/ui/UiRect.h"

namespace engine {

class Canvas;
class GameObject;

// The UI as it stands this frame: every active UI object under the root canvases,
// laid out, with the state the canvas groups and masks hand down, and the order in
// which to draw it. Rebuilt from the scene by each layout; nothing in it outlives
// the frame.
class UiTree final {
public:
    struct Settings {
        Vector2 screenSize;  // pixels
        ScreenInsets safeInsets;
        TextRasterizer* rasterizer = nullptr;
        FontFace face = FontFace::Latin;
    };

    void Rebuild(std::span<Canvas* const> rootCanvases, const Settings& settings);

    const std::vector<UiNode>& nodes() const { return m_nodes; }
    // Node indexes, back to front.
    const std::vector<int>& drawOrder() const { return m_drawOrder; }
    // Clip rectangles in screen pixels, y up (UiNode::clip indexes them).
    const std::vector<UiRect>& clips() const { return m_clips; }
    Vector2 screenSize() const { return m_settings.screenSize; }
    UiContext ContextFor(const UiNode& node) const;

private:
    // The nodes one canvas draws: a root canvas, or a nested one that sorts itself.
    struct DrawUnit {
        int sortingOrder = 0;
        std::vector<int> nodes;
    };

    int Collect(GameObject& object, int parent);
    void BuildCanvas(Canvas& root);
    void ComputeStates(size_t begin, size_t end);
    void AssignDrawUnits(size_t begin, size_t end);
    int ClipForChildren(const UiNode& node, int inherited);

    Settings m_settings;
    std::vector<UiNode> m_nodes;
    std::vector<int> m_childClip;  // per node: the clip its children inherit
    std::vector<int> m_unitOf;     // per node: its draw unit
    std::vector<DrawUnit> m_units;
    std::vector<int> m_drawOrder;
    std::vector<UiRect> m_clips;
    LayoutSolver m_solver;
};

}  // namespace engine
