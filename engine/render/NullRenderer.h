#pragma once

#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/core/Screen.h"
#include "engine/render/Renderer.h"

namespace engine {

struct NullRendererDef {
    Vector2 outputSize{static_cast<float>(Screen::kDefaultWidth),
                       static_cast<float>(Screen::kDefaultHeight)};  // px
    // Keeps a copy of every texture's pixels, for tests that look inside (atlas pages are big).
    bool keepPixels = false;
};

// One draw call as the null renderer saw it, with the state it was made in.
struct RecordedDraw {
    QuadDraw quad;
    std::optional<RectInt> clip;
    TextureId target;
};

// Draws nothing and records everything: the tests and the headless simulator use it.
// The recording holds the draws since the last BeginFrame.
class NullRenderer final : public Renderer {
public:
    explicit NullRenderer(const NullRendererDef& def = {});

    TextureId CreateTexture(const PixelImage& image) override;
    bool needsPixels() const override { return m_keepPixels; }
    TextureId CreateRenderTarget(int width, int height) override;
    void DestroyTexture(TextureId texture) override;
    Vector2 TextureSize(TextureId texture) const override;

    void BeginFrame(Color clearColor) override;
    void SetTarget(TextureId target) override;
    void SetClip(std::optional<RectInt> clip) override;
    void Draw(const QuadDraw& quad) override;
    void EndFrame() override;

    Vector2 OutputSize() const override { return m_outputSize; }
    // There are no pixels to read.
    bool ReadPixels(PixelImage& out) override;

    const std::vector<RecordedDraw>& draws() const { return m_draws; }
    Color clearColor() const { return m_clearColor; }
    uint64_t framesEnded() const { return m_framesEnded; }
    bool IsLive(TextureId texture) const { return m_textures.contains(texture.value); }
    size_t liveTextureCount() const { return m_textures.size(); }
    // Null unless the renderer keeps pixels and the texture was made from an image.
    const PixelImage* Pixels(TextureId texture) const;

private:
    struct Texture {
        Vector2 size;
        std::optional<PixelImage> pixels;
    };

    TextureId Add(Texture texture);

    Vector2 m_outputSize;
    bool m_keepPixels;
    std::unordered_map<uint32_t, Texture> m_textures;
    uint32_t m_nextTexture = 1;
    std::vector<RecordedDraw> m_draws;
    std::optional<RectInt> m_clip;
    TextureId m_target;
    Color m_clearColor = Color::Clear();
    uint64_t m_framesEnded = 0;
};

}  // namespace engine
