#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/render/Renderer.h"
#include "engine/resources/Asset.h"
#include "engine/resources/AssetKind.h"

namespace engine {

// A picture decoded to RGBA8 pixels; a renderer uploads it with CreateTexture(pixels()).
class Texture final : public Asset {
public:
    Texture(std::string_view path, PixelImage pixels);

    int width() const { return m_pixels.width; }
    int height() const { return m_pixels.height; }
    const PixelImage& pixels() const { return m_pixels; }
    // Hands the pixels on, leaving the texture empty: for one that is uploaded and let go.
    PixelImage TakePixels() { return std::move(m_pixels); }

    static const AssetKind& Kind();
    // The PNG picture in `bytes` as RGBA8; nullopt when it cannot be read, with why in
    // `problem` when given. Safe on any thread.
    static std::optional<PixelImage> DecodePixels(const std::string& bytes, std::string* problem = nullptr);

private:
    PixelImage m_pixels;
};

}  // namespace engine
