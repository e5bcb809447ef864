#pragma once

#include <optional>

#include "engine/render/Renderer.h"
#include "engine/ui/UiQuad.h"
#include "engine/ui/UiTree.h"

namespace engine {

// Turns a laid-out UI tree into draw calls, back to front. Quads go out in draw
// order, so the quads of one graphic (the nine slices of a panel) follow each other
// on one texture and a back end can batch them; the clip rectangle is set only when
// it changes and cleared at the end. Graphics wholly off the screen or outside their
// clip are skipped.
class UiRenderer final {
public:
    void Draw(const UiTree& tree, Renderer& renderer);

private:
    // Not hidden by its alpha, and not wholly off the screen or outside its clip.
    bool IsVisible(const UiTree& tree, const UiNode& node) const;
    void DrawNode(const UiTree& tree, const UiNode& node, Renderer& renderer);
    static void SnapToPixels(QuadDraw& draw);
    void SetClip(const UiTree& tree, int clip, Renderer& renderer);
    RectInt ToOutputPixels(const UiRect& rect, float screenHeight) const;

    UiMesh m_mesh;  // reused between graphics
    std::optional<int> m_currentClip;
};

}  // namespace engine
