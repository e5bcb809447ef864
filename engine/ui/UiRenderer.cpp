/*
 * Walks the tree's draw order, asks each visible graphic for quads in its local space and sends
 * them on in output pixels. The tree has y up and the output y down, so corners and clip
 * rectangles are flipped here. The tree must already be laid out, since bounds, clips and matrices
 * are read as they stand. m_currentClip holds what the renderer was last told, so a run of nodes
 * under one clip costs one call.
 */
#include "engine/ui/UiRenderer.h"

#include <cmath>

#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void UiRenderer::Draw(const UiTree& tree, Renderer& renderer) {
    // Empty means unknown: the first node drawn sends its clip even if that is none.
    m_currentClip.reset();
    const std::vector<UiNode>& nodes = tree.nodes();
    for (int index : tree.drawOrder()) DrawNode(tree, nodes[index], renderer);
    if (m_currentClip && *m_currentClip != UiNode::kNone)
        renderer.SetClip(std::nullopt);
}

bool UiRenderer::IsVisible(const UiTree& tree, const UiNode& node) const {
    const Graphic* graphic = node.graphic;
    if (!graphic || graphic->IsDestroyed() || node.alpha <= 0.0f)
        return false;
    const UiRect screen{0.0f, 0.0f, tree.screenSize().x, tree.screenSize().y};
    if (!screen.Overlaps(node.screenBounds))
        return false;
    if (node.clip == UiNode::kNone)
        return true;
    const UiRect& clip = tree.clips()[node.clip];
    // Touching edges count as overlap, so a zero-size clip could pass that test; IsEmpty rejects
    // it.
    return !clip.IsEmpty() && clip.Overlaps(node.screenBounds);
}

void UiRenderer::DrawNode(const UiTree& tree, const UiNode& node, Renderer& renderer) {
    if (!IsVisible(tree, node))
        return;
    Graphic& graphic = *node.graphic;
    m_mesh.clear();
    const RectTransform& rect = *node.rect;
    graphic.Populate(m_mesh, rect.rect(), tree.ContextFor(node));
    if (m_mesh.empty())
        return;
    // Set after the empty-mesh return, so a graphic with nothing to show causes no clip change.
    SetClip(tree, node.clip, renderer);
    const Matrix4x4& toScreen = rect.localToScreen();
    const float screenHeight = tree.screenSize().y;
    const Color tint = graphic.tint();
    for (const UiQuad& quad : m_mesh) {
        QuadDraw draw;
        draw.texture = quad.texture;
        draw.color = quad.color * tint;
        draw.color.a *= node.alpha;
        if (draw.color.a <= 0.0f)
            continue;
        for (int i = 0; i < 4; ++i) {
            const Vector3 screen = toScreen.MultiplyPoint({quad.corners[i].x, quad.corners[i].y});
            // On a screen 1920 high, y 1900 becomes 20.
            draw.corners[i] = {screen.x, screenHeight - screen.y};
            draw.uv[i] = quad.uv[i];
        }
        if (graphic.snapsToPixels())
            SnapToPixels(draw);
        renderer.Draw(draw);
    }
}

void UiRenderer::SnapToPixels(QuadDraw& draw) {
    // One shift for all corners: the quad keeps its size, its texels meet pixels.
    const Vector2 first = draw.corners[0];
    // A first corner at (10.3, 20.6) moves all four by (-0.3, 0.4).
    const Vector2 shift{std::round(first.x) - first.x, std::round(first.y) - first.y};
    for (Vector2& corner : draw.corners) corner += shift;
}

void UiRenderer::SetClip(const UiTree& tree, int clip, Renderer& renderer) {
    if (m_currentClip == clip)
        return;
    if (clip == UiNode::kNone) {
        renderer.SetClip(std::nullopt);
    } else {
        renderer.SetClip(ToOutputPixels(tree.clips()[clip], tree.screenSize().y));
    }
    m_currentClip = clip;
}

RectInt UiRenderer::ToOutputPixels(const UiRect& rect, float screenHeight) const {
    // Rounds the edges, not the size, so rects that share an edge still meet: x 0.4 with width
    // 10.2 runs from 0 to 11.
    const int left = static_cast<int>(std::lround(rect.x));
    const int right = static_cast<int>(std::lround(rect.x + rect.width));
    const int top = static_cast<int>(std::lround(screenHeight - (rect.y + rect.height)));
    const int bottom = static_cast<int>(std::lround(screenHeight - rect.y));
    return {left, top, right - left, bottom - top};
}

}  // namespace engine
