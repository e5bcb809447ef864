#include "engine/render/PngFile.h"

#include <SDL_image.h>

#include <memory>

#include "engine/core/Log.h"
#include "engine/render/internal/SurfacePixels.h"

namespace engine {
namespace {
constexpr int kBitsPerPixel = PixelImage::kBytesPerPixel * 8;
}

std::optional<PixelImage> LoadPng(const std::string& path) {
    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(IMG_Load(path.c_str()),
                                                                     &SDL_FreeSurface);
    if (!surface) {
        Log::Error("cannot read the picture " + path + ": " + IMG_GetError());
        return std::nullopt;
    }
    PixelImage image = ToPixelImage(surface.get());
    if (!image.IsValid()) {
        Log::Error("cannot convert the picture " + path + " to RGBA: " + SDL_GetError());
        return std::nullopt;
    }
    return image;
}

bool WritePng(const PixelImage& image, const std::string& path) {
    if (!image.IsValid()) {
        Log::Error("cannot write " + path + ": the image is empty or its pixel data does not match its size");
        return false;
    }
    // SDL only reads through this pointer while saving.
    void* pixels = const_cast<uint8_t*>(image.rgba.data());
    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        SDL_CreateRGBSurfaceWithFormatFrom(pixels, image.width, image.height, kBitsPerPixel,
                                           image.width * PixelImage::kBytesPerPixel, SDL_PIXELFORMAT_RGBA32),
        &SDL_FreeSurface);
    if (!surface || IMG_SavePNG(surface.get(), path.c_str()) != 0) {
        Log::Error("cannot write " + path + ": " + IMG_GetError());
        return false;
    }
    return true;
}

}  // namespace engine
