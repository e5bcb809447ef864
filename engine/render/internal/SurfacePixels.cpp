/*
 * Copies an SDL surface into a tightly packed RGBA image, by way of a converted surface.
 */
#include "engine/render/internal/SurfacePixels.h"

#include <SDL_surface.h>

#include <cstring>
#include <memory>

namespace engine {

PixelImage ToPixelImage(SDL_Surface* surface) {
    if (!surface)
        return {};
    // The converted copy is freed on every return; the caller's surface is not freed here.
    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> rgba(
        SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0), &SDL_FreeSurface);
    if (!rgba || SDL_LockSurface(rgba.get()) != 0)
        return {};
    PixelImage image;
    image.width = rgba->w;
    image.height = rgba->h;
    const size_t rowBytes = static_cast<size_t>(rgba->w) * PixelImage::kBytesPerPixel;
    image.rgba.resize(rowBytes * static_cast<size_t>(rgba->h));
    const auto* source = static_cast<const uint8_t*>(rgba->pixels);
    // Copied row by row because the pitch may exceed rowBytes, and the padding must not reach the
    // image.
    for (int row = 0; row < rgba->h; ++row) {
        std::memcpy(image.rgba.data() + rowBytes * row, source + static_cast<size_t>(rgba->pitch) * row,
                    rowBytes);
    }
    SDL_UnlockSurface(rgba.get());
    return image;
}

}  // namespace engine
