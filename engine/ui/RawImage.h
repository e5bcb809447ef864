#pragma once

#include "engine/render/Renderer.h"
#include "engine/ui/Graphic.h"

namespace engine {

// Draws a texture (a render target, a picture made at run time) over its rectangle,
// or the part of it in uvRect. Without a texture it fills the rectangle with its
// colour, which makes a backdrop or a dimming mask.
class RawImage final : public Graphic {
public:
    TextureId texture() const { return m_texture; }
    void SetTexture(TextureId texture) { m_texture = texture; }
    // In texture uv (0..1, origin top left).
    const UiRect& uvRect() const { return m_uvRect; }
    void SetUvRect(const UiRect& uv) { m_uvRect = uv; }

    void Populate(UiMesh& mesh, const UiRect& rect, const UiContext& context) override;

private:
    TextureId m_texture;
    UiRect m_uvRect{0.0f, 0.0f, 1.0f, 1.0f};
};

}  // namespace engine
