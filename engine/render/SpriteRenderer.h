#pragma once

#include <utility>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/render/Sprite.h"

namespace engine {

// A sprite's quad in its object's local units (y up, origin at the pivot). Corners in the
// order top-left, top-right, bottom-right, bottom-left, each with its uv on the page.
struct SpriteQuad {
    Vector2 corners[4];
    Vector2 uv[4];
};

// Draws a sprite at its object's transform, at pixelsPerUnit scale around its pivot. Higher
// sortingOrder values draw later (on top); the RenderSystem breaks ties by hierarchy order.
class SpriteRenderer final : public Component {
public:
    const SpritePtr& sprite() const { return m_sprite; }
    void SetSprite(SpritePtr sprite) { m_sprite = std::move(sprite); }
    // Multiplies the sprite's pixels; alpha 0 is not drawn at all.
    Color color() const { return m_color; }
    void SetColor(Color color) { m_color = color; }
    // Mirrors the picture about the pivot, as a negative scale would, without touching the transform.
    bool flipX() const { return m_flipX; }
    void SetFlipX(bool flip) { m_flipX = flip; }
    bool flipY() const { return m_flipY; }
    void SetFlipY(bool flip) { m_flipY = flip; }
    int sortingOrder() const { return m_sortingOrder; }
    void SetSortingOrder(int order) { m_sortingOrder = order; }

    // Has a sprite with a size and a scale, in a colour that is not fully transparent.
    bool IsVisible() const;
    // Needs a sprite. A sprite without a page size is taken to be its whole texture.
    SpriteQuad LocalQuad() const;

private:
    SpritePtr m_sprite;
    Color m_color = Color::White();
    bool m_flipX = false;
    bool m_flipY = false;
    int m_sortingOrder = 0;
};

}  // namespace engine
