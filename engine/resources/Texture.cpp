#include "engine/resources/Texture.h"

#include <png.h>

#include <memory>
#include <string>

#include "engine/core/Log.h"

namespace engine {
namespace {

// No renderer takes a texture wider or taller, and a forged header must not make the decoder
// ask for gigabytes.
constexpr png_uint_32 kMaxSide = 16384;

std::unique_ptr<Asset> Decode(AssetSource& source) {
    std::string problem;
    std::optional<PixelImage> pixels = Texture::DecodePixels(source.bytes, &problem);
    if (!pixels) {
        Log::Error(std::string(source.path) + ": not a picture that can be read (" + problem + ")");
        return nullptr;
    }
    return std::make_unique<Texture>(source.path, std::move(*pixels));
}

std::optional<PixelImage> Refuse(png_image& png, std::string* problem, std::string_view why) {
    if (problem) *problem = why;
    png_image_free(&png);
    return std::nullopt;
}

}  // namespace

Texture::Texture(std::string_view path, PixelImage pixels) : Asset(path), m_pixels(std::move(pixels)) {}

std::optional<PixelImage> Texture::DecodePixels(const std::string& bytes, std::string* problem) {
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&png, bytes.data(), bytes.size())) return Refuse(png, problem, png.message);
    if (png.width > kMaxSide || png.height > kMaxSide) return Refuse(png, problem, "larger than any texture");
    // Straight into the image's own rows: an atlas page is megabytes, decoded once.
    png.format = PNG_FORMAT_RGBA;
    PixelImage image;
    image.width = static_cast<int>(png.width);
    image.height = static_cast<int>(png.height);
    image.rgba.resize(PNG_IMAGE_SIZE(png));
    if (!png_image_finish_read(&png, nullptr, image.rgba.data(), 0, nullptr)) return Refuse(png, problem, png.message);
    return image;
}

const AssetKind& Texture::Kind() {
    static const AssetKind kind{"texture", {".png"}, &Decode};
    return kind;
}

}  // namespace engine
