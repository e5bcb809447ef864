/*
 * Keeps a running account around calls it forwards. Texture sizes are booked by id on creation and
 * taken off on destruction; draws are counted from zero in each frame and published with the
 * elapsed time once the inner EndFrame returns, so a reader in mid-frame sees the frame before.
 */
#include "engine/render/MeteredRenderer.h"

namespace engine {

TextureId MeteredRenderer::CreateTexture(const PixelImage& image) {
    const TextureId texture = inner().CreateTexture(image);
    Track(texture, image.width, image.height);
    return texture;
}

TextureId MeteredRenderer::CreateRenderTarget(int width, int height) {
    const TextureId texture = inner().CreateRenderTarget(width, height);
    Track(texture, width, height);
    return texture;
}

void MeteredRenderer::Track(TextureId texture, int width, int height) {
    // A texture the inner renderer refused has a null id and must not be counted.
    if (texture.IsNull() || width <= 0 || height <= 0) return;
    // Widened before multiplying, so large sizes cannot overflow int; 256 x 256 gives 262144
    // bytes.
    const uint64_t bytes = static_cast<uint64_t>(width) * static_cast<uint64_t>(height) * PixelImage::kBytesPerPixel;
    m_totalBytes += bytes;
    m_textureBytes[texture.value] = bytes;
}

void MeteredRenderer::DestroyTexture(TextureId texture) {
    if (const auto found = m_textureBytes.find(texture.value); found != m_textureBytes.end()) {
        m_totalBytes -= found->second;
        m_textureBytes.erase(found);
    }
    inner().DestroyTexture(texture);
}

void MeteredRenderer::BeginFrame(Color clearColor) {
    m_frameStart = std::chrono::steady_clock::now();
    m_draws = 0;
    inner().BeginFrame(clearColor);
}

void MeteredRenderer::Draw(const QuadDraw& quad) {
    ++m_draws;
    inner().Draw(quad);
}

void MeteredRenderer::EndFrame() {
    inner().EndFrame();
    m_lastDraws = m_draws;
    m_lastSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - m_frameStart).count();
}

}  // namespace engine
