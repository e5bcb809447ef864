#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <unordered_map>

#include "engine/render/ForwardingRenderer.h"

namespace engine {

// Counts what passes to the renderer inside it, for a diagnostics overlay: the draws of the
// last whole frame, the time from its BeginFrame to its EndFrame (the drawing and the
// present), and the textures alive with the bytes their pixels take (4 a pixel).
class MeteredRenderer final : public ForwardingRenderer {
public:
    using ForwardingRenderer::ForwardingRenderer;

    TextureId CreateTexture(const PixelImage& image) override;
    TextureId CreateRenderTarget(int width, int height) override;
    void DestroyTexture(TextureId texture) override;
    void BeginFrame(Color clearColor) override;
    void Draw(const QuadDraw& quad) override;
    void EndFrame() override;

    size_t lastFrameDraws() const { return m_lastDraws; }
    double lastFrameSeconds() const { return m_lastSeconds; }
    size_t textureCount() const { return m_textureBytes.size(); }
    uint64_t textureBytes() const { return m_totalBytes; }

private:
    void Track(TextureId texture, int width, int height);

    size_t m_draws = 0;
    size_t m_lastDraws = 0;
    std::chrono::steady_clock::time_point m_frameStart;
    double m_lastSeconds = 0.0;
    std::unordered_map<uint32_t, uint64_t> m_textureBytes;  // by texture id
    uint64_t m_totalBytes = 0;
};

}  // namespace engine
