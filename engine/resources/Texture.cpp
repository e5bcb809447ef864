#include "engine/resources/Texture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstddef>
#include <cstring>
#include <memory>
#include <string>

#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr int kBytesPerPixel = 4;

struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

PixelImage CopyPixels(SDL_Surface& rgba) {
    PixelImage image;
    image.width = rgba.w;
    image.height = rgba.h;
    const size_t rowBytes = static_cast<size_t>(rgba.w) * kBytesPerPixel;
    // Appended row by row into reserved room: an atlas page is megabytes, not worth zeroing first.
    image.rgba.reserve(rowBytes * static_cast<size_t>(rgba.h));
    SDL_LockSurface(&rgba);
    const auto* source = static_cast<const uint8_t*>(rgba.pixels);
    for (int row = 0; row < rgba.h; ++row) {
        const uint8_t* rowStart = source + static_cast<ptrdiff_t>(rgba.pitch) * row;
        image.rgba.insert(image.rgba.end(), rowStart, rowStart + rowBytes);
    }
    SDL_UnlockSurface(&rgba);
    return image;
}

std::unique_ptr<Asset> Decode(AssetSource& source) {
    std::optional<PixelImage> pixels = Texture::DecodePixels(source.bytes);
    if (!pixels) {
        Log::Error(std::string(source.path) + ": not a picture that can be read (" + IMG_GetError() + ")");
        return nullptr;
    }
    return std::make_unique<Texture>(source.path, std::move(*pixels));
}

}  // namespace

Texture::Texture(std::string_view path, PixelImage pixels) : Asset(path), m_pixels(std::move(pixels)) {}

std::optional<PixelImage> Texture::DecodePixels(const std::string& bytes) {
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    SurfacePtr decoded(stream ? IMG_Load_RW(stream, 1) : nullptr);
    if (!decoded) return std::nullopt;
    // A picture with an alpha channel decodes as RGBA already; only other layouts are converted.
    SDL_Surface* rgba = decoded.get();
    SurfacePtr converted;
    if (decoded->format->format != SDL_PIXELFORMAT_RGBA32) {
        converted.reset(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0));
        rgba = converted.get();
    }
    return rgba ? std::optional<PixelImage>(CopyPixels(*rgba)) : std::nullopt;
}

void Texture::DecodeOnThreads() {
    IMG_Init(IMG_INIT_PNG);
}

const AssetKind& Texture::Kind() {
    static const AssetKind kind{"texture", {".png"}, &Decode};
    return kind;
}

}  // namespace engine
