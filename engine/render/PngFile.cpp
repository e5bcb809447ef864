/*
 * Moves pictures between PNG files and PixelImage. Loading and saving go through SDL surfaces that
 * are freed on every return path, while the size query reads just the first bytes of the file with
 * a plain stream. The functions share no state and report failure through their return value; the
 * size query does so without logging.
 */
#include "engine/render/PngFile.h"

#include <SDL_image.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <fstream>
#include <memory>

#include "engine/core/Log.h"
#include "engine/render/internal/SurfacePixels.h"

namespace engine {
namespace {

constexpr int kBitsPerPixel = PixelImage::kBytesPerPixel * 8;
// The eight-byte signature, then the first chunk, which must be the header: its length
// and type, then the width and the height, big-endian.
constexpr std::array<uint8_t, 8> kPngSignature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
// After the 8 signature bytes come 4 of chunk length, so the type sits at 12, the width at 16 and
// the height at 20, ending at 24.
constexpr size_t kHeaderTypeAt = 12;
constexpr size_t kWidthAt = 16;
constexpr size_t kHeightAt = 20;
constexpr size_t kHeaderBytes = 24;

int32_t BigEndianAt(const std::array<uint8_t, kHeaderBytes>& bytes, size_t at) {
    // Bytes 00 00 02 80 give 640. Each byte is widened to unsigned before the shift, because
    // shifting a high byte by 24 as an int would reach the sign bit.
    const uint32_t value = (uint32_t{bytes[at]} << 24) | (uint32_t{bytes[at + 1]} << 16) |
                           (uint32_t{bytes[at + 2]} << 8) | uint32_t{bytes[at + 3]};
    return static_cast<int32_t>(value);
}

}  // namespace

std::optional<PixelImage> LoadPng(const std::string& path) {
    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(IMG_Load(path.c_str()),
                                                                     &SDL_FreeSurface);
    if (!surface) {
        Log::Error("cannot read the picture " + path + ": " + IMG_GetError());
        return std::nullopt;
    }
    PixelImage image = ToPixelImage(surface.get());
    // The conversion signals failure through an invalid image, so its result is checked before it
    // is returned.
    if (!image.IsValid()) {
        Log::Error("cannot convert the picture " + path + " to RGBA: " + SDL_GetError());
        return std::nullopt;
    }
    return image;
}

std::optional<PixelImage> ReadPngSize(const std::filesystem::path& file) {
    std::array<uint8_t, kHeaderBytes> header{};
    std::ifstream stream(file, std::ios::binary);
    // A file shorter than the 24 header bytes fails the read and ends here, so the checks below
    // see a fully filled array.
    if (!stream.read(reinterpret_cast<char*>(header.data()), header.size())) return std::nullopt;
    const bool isPng = std::equal(kPngSignature.begin(), kPngSignature.end(), header.begin()) &&
                       std::memcmp(header.data() + kHeaderTypeAt, "IHDR", 4) == 0;
    PixelImage size;
    size.width = BigEndianAt(header, kWidthAt);
    size.height = BigEndianAt(header, kHeightAt);
    // Both conditions matter: the first rejects other file types, the second a header whose
    // numbers do not make a size-only image.
    return isPng && size.IsSizeOnly() ? std::optional<PixelImage>(std::move(size)) : std::nullopt;
}

bool WritePng(const PixelImage& image, const std::string& path) {
    if (!image.IsValid()) {
        Log::Error("cannot write " + path + ": the image is empty or its pixel data does not match its size");
        return false;
    }
    // SDL only reads through this pointer while saving.
    void* pixels = const_cast<uint8_t*>(image.rgba.data());
    // The surface borrows the image's pixels without copying or owning them, so the image must
    // outlive it. The pitch is the bare row size because rows are packed without padding, and
    // RGBA32 means bytes in R, G, B, A order on either endianness.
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
