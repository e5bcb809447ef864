/*
 * Stands in for a drawing backend by keeping a table of textures and a list of draws. Each draw is
 * stored together with the target and clip current at that moment, so later state changes do not
 * alter it. BeginFrame() drops the previous recording, while textures and the count of ended
 * frames carry on across frames.
 */
#include "engine/render/NullRenderer.h"

#include "engine/core/Log.h"

namespace engine {

NullRenderer::NullRenderer(const NullRendererDef& def)
    : m_outputSize(def.outputSize), m_keepPixels(def.keepPixels) {}

TextureId NullRenderer::CreateTexture(const PixelImage& image) {
    // A size-only image is enough while pixels are not kept; with keepPixels on, it is refused
    // because there would be nothing to copy.
    if (!image.IsValid() && !(image.IsSizeOnly() && !needsPixels())) {
        Log::Warning(
            "null renderer: texture refused: the image is empty or its pixel data does not match its size");
        return {};
    }
    Texture texture{{static_cast<float>(image.width), static_cast<float>(image.height)}, std::nullopt};
    if (m_keepPixels)
        texture.pixels = image;
    return Add(std::move(texture));
}

TextureId NullRenderer::CreateRenderTarget(int width, int height) {
    if (width <= 0 || height <= 0) {
        Log::Warning("null renderer: render target refused: its size is not positive");
        return {};
    }
    return Add({{static_cast<float>(width), static_cast<float>(height)}, std::nullopt});
}

TextureId NullRenderer::Add(Texture texture) {
    // Ids count up and are not handed out again after a destroy, so a stale id finds nothing
    // instead of a newer texture.
    const TextureId id{m_nextTexture++};
    m_textures.emplace(id.value, std::move(texture));
    return id;
}

void NullRenderer::DestroyTexture(TextureId texture) {
    m_textures.erase(texture.value);
    // Later draws then go to the default target, not to a dead id. Draws already recorded keep the
    // id they were made with.
    if (m_target == texture)
        m_target = {};
}

Vector2 NullRenderer::TextureSize(TextureId texture) const {
    const auto found = m_textures.find(texture.value);
    return found == m_textures.end() ? Vector2{} : found->second.size;
}

const PixelImage* NullRenderer::Pixels(TextureId texture) const {
    const auto found = m_textures.find(texture.value);
    // The pointer leads into the map's own entry: adding other textures leaves it valid,
    // destroying this one does not.
    return found == m_textures.end() || !found->second.pixels ? nullptr : &*found->second.pixels;
}

void NullRenderer::BeginFrame(Color clearColor) {
    m_clearColor = clearColor;
    m_draws.clear();
    // Target and clip do not leak from one frame into the next.
    m_target = {};
    m_clip.reset();
}

void NullRenderer::SetTarget(TextureId target) {
    m_target = target;
}

void NullRenderer::SetClip(std::optional<RectInt> clip) {
    m_clip = clip;
}

void NullRenderer::Draw(const QuadDraw& quad) {
    m_draws.push_back({quad, m_clip, m_target});
}

void NullRenderer::EndFrame() {
    ++m_framesEnded;
}

bool NullRenderer::ReadPixels(PixelImage&) {
    return false;
}

}  // namespace engine
