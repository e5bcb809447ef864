#include "engine/render/SpriteRenderer.h"

#include <utility>

namespace engine {

bool SpriteRenderer::IsVisible() const {
    return m_sprite && m_sprite->rect.width > 0 && m_sprite->rect.height > 0 &&
           m_sprite->pixelsPerUnit > 0.0f && m_color.a > 0.0f;
}

SpriteQuad SpriteRenderer::LocalQuad() const {
    const Sprite& sprite = *m_sprite;
    const Vector2 size = sprite.worldSize();
    float left = -sprite.pivot.x * size.x;
    float right = left + size.x;
    float bottom = -sprite.pivot.y * size.y;
    float top = bottom + size.y;
    const bool onPage = sprite.pageSize.x > 0.0f && sprite.pageSize.y > 0.0f;
    const Vector2 page = onPage ? sprite.pageSize : sprite.size();
    float u0 = sprite.rect.x / page.x;
    float u1 = (sprite.rect.x + sprite.rect.width) / page.x;
    float v0 = sprite.rect.y / page.y;  // page rows run downwards, so v0 is the top
    float v1 = (sprite.rect.y + sprite.rect.height) / page.y;
    // A flip mirrors the quad about the pivot and reads the page the other way round.
    if (m_flipX) {
        left = -std::exchange(right, -left);
        std::swap(u0, u1);
    }
    if (m_flipY) {
        bottom = -std::exchange(top, -bottom);
        std::swap(v0, v1);
    }
    return {{{left, top}, {right, top}, {right, bottom}, {left, bottom}},
            {{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}}};
}

}  // namespace engine
