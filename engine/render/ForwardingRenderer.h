#pragma once

#include "engine/render/Renderer.h"

namespace engine {

// A renderer that hands every call to the renderer inside it: the base of renderers that add
// something around another (counting, capturing) and override only what they add to.
class ForwardingRenderer : public Renderer {
public:
    explicit ForwardingRenderer(Renderer& inner) : m_inner(inner) {}

    TextureId CreateTexture(const PixelImage& image) override { return m_inner.CreateTexture(image); }
    bool needsPixels() const override { return m_inner.needsPixels(); }
    TextureId CreateRenderTarget(int width, int height) override { return m_inner.CreateRenderTarget(width, height); }
    void DestroyTexture(TextureId texture) override { m_inner.DestroyTexture(texture); }
    Vector2 TextureSize(TextureId texture) const override { return m_inner.TextureSize(texture); }
    void BeginFrame(Color clearColor) override { m_inner.BeginFrame(clearColor); }
    void SetTarget(TextureId target) override { m_inner.SetTarget(target); }
    void SetClip(std::optional<RectInt> clip) override { m_inner.SetClip(clip); }
    void Draw(const QuadDraw& quad) override { m_inner.Draw(quad); }
    void EndFrame() override { m_inner.EndFrame(); }
    Vector2 OutputSize() const override { return m_inner.OutputSize(); }
    bool ReadPixels(PixelImage& out) override { return m_inner.ReadPixels(out); }

protected:
    Renderer& inner() const { return m_inner; }

private:
    Renderer& m_inner;
};

}  // namespace engine
