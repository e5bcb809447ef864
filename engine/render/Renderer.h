#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Vector2.h"

namespace engine {

// A texture owned by a renderer; 0 is none.
struct TextureId {
    uint32_t value = 0;
    constexpr bool IsNull() const { return value == 0; }
    constexpr bool operator==(const TextureId&) const = default;
};

struct RectInt {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    constexpr bool operator==(const RectInt&) const = default;
};

// A textured, tinted quad in output pixels (origin top left, y down). Corners in
// the order top-left, top-right, bottom-right, bottom-left; uv in 0..1 of the
// texture. A null texture draws a solid quad in the colour.
struct QuadDraw {
    TextureId texture;
    Vector2 corners[4];
    Vector2 uv[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    Color color = Color::White();
};

// RGBA8 pixels, rows top to bottom, straight (not premultiplied) alpha.
struct PixelImage {
    static constexpr int kBytesPerPixel = 4;

    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;

    // A positive size and exactly one RGBA quadruple per pixel.
    bool IsValid() const {
        return width > 0 && height > 0 &&
               rgba.size() == static_cast<size_t>(width) * static_cast<size_t>(height) * kBytesPerPixel;
    }
    // A positive size and no pixels: all a renderer that draws nothing needs.
    bool IsSizeOnly() const { return width > 0 && height > 0 && rgba.empty(); }
};

// What every drawing back end offers: the SDL one for the window and off-screen
// screenshots, the null one for tests and the headless simulator (it records).
class Renderer {
public:
    virtual ~Renderer() = default;

    virtual TextureId CreateTexture(const PixelImage& image) = 0;
    // False for a back end that keeps only sizes: it takes size-only images, which spares
    // decoding pictures nobody sees.
    virtual bool needsPixels() const { return true; }
    // A texture that can be drawn into (SetTarget) and then drawn like any other.
    virtual TextureId CreateRenderTarget(int width, int height) = 0;
    virtual void DestroyTexture(TextureId texture) = 0;
    virtual Vector2 TextureSize(TextureId texture) const = 0;

    virtual void BeginFrame(Color clearColor) = 0;
    // Null target: the output.
    virtual void SetTarget(TextureId target) = 0;
    virtual void SetClip(std::optional<RectInt> clip) = 0;
    virtual void Draw(const QuadDraw& quad) = 0;
    virtual void EndFrame() = 0;

    virtual Vector2 OutputSize() const = 0;
    // The output as drawn by the last frame; false when the back end cannot read back.
    virtual bool ReadPixels(PixelImage& out) = 0;
};

}  // namespace engine
