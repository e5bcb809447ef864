/*
 * Turns an SVG file into a named picture with a pivot and optional slice borders. Rasterise reads
 * the file and hands its text to RasteriseDocument, which parses the root element, works out the
 * pixel size, reads the metadata, renders through SDL_image and copies the surface into an
 * RgbaImage. Errors raised below Rasterise leave out the file name, and Rasterise puts it in
 * front. The slice borders are settled last because they must fit the finished picture.
 */
#include "tools/atlas_packer/SpriteRasteriser.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>

#include "tools/atlas_packer/AtlasError.h"
#include "tools/atlas_packer/SvgRootElement.h"
#include "tools/atlas_packer/Utf8Path.h"

namespace atlas {

namespace {

// Lets unique_ptr free surfaces through SDL, so a throw between rendering and copying leaks none.
struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

struct Size {
    int width;
    int height;
};

std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        throw AtlasError("cannot open the file");
    }
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Rounds to the nearest pixel, halves away from zero: 2.5 at scale 1 gives 3, 10.2 at scale 2
// gives 20.
int ScaledPixels(double authored, double scale) {
    return static_cast<int>(std::lround(authored * scale));
}

Pivot ReadPivot(const SvgRootElement& root) {
    const auto numbers = root.Numbers("data-pivot", 2);
    if (!numbers) {
        return Pivot{};
    }
    const double x = (*numbers)[0];
    const double y = (*numbers)[1];
    // The ends count as inside, so "0,1" puts the pivot in the top-left corner.
    if (x < 0.0 || x > 1.0 || y < 0.0 || y > 1.0) {
        throw AtlasError("data-pivot \"" + *root.Attribute("data-pivot") + "\" must lie within 0..1");
    }
    return Pivot{x, y};
}

// Borders are checked against the authored size, then scaled with the picture.
std::optional<SliceBorders> ReadSlice(const SvgRootElement& root, double width, double height, double scale) {
    const auto numbers = root.Numbers("data-slice", 4);
    if (!numbers) {
        return std::nullopt;
    }
    const double left = (*numbers)[0];
    const double bottom = (*numbers)[1];
    const double right = (*numbers)[2];
    const double top = (*numbers)[3];
    const bool negative = left < 0.0 || bottom < 0.0 || right < 0.0 || top < 0.0;
    // Opposite borders may meet but not overlap: on a width of 10, left 4 and right 6 pass, left 5
    // and right 6 do not.
    if (negative || left + right > width || bottom + top > height) {
        throw AtlasError("data-slice \"" + *root.Attribute("data-slice") +
                         "\" must be four non-negative borders that fit the sprite's size");
    }
    return SliceBorders{ScaledPixels(left, scale), ScaledPixels(bottom, scale), ScaledPixels(right, scale),
                        ScaledPixels(top, scale)};
}

// Rounding each border on its own may overshoot the rounded size by a pixel.
SliceBorders FitToImage(SliceBorders slice, const RgbaImage& image) {
    // Right and top give way. A width of 3 with left and right 1.5 at scale 1 rounds to 2 and 2,
    // so right is cut to 1. Left never exceeds the authored width and is rounded the same way, so
    // right cannot drop below zero.
    slice.right = std::min(slice.right, image.Width() - slice.left);
    slice.top = std::min(slice.top, image.Height() - slice.bottom);
    return slice;
}

SurfacePtr RenderSvg(const std::string& document, Size size) {
    SDL_RWops* stream = SDL_RWFromConstMem(document.data(), static_cast<int>(document.size()));
    if (stream == nullptr) {
        throw AtlasError(std::string("cannot read the document: ") + SDL_GetError());
    }
    SurfacePtr rendered(IMG_LoadSizedSVG_RW(stream, size.width, size.height));
    // IMG_LoadSizedSVG_RW does not close the stream, so it is closed here before the check that
    // may throw.
    SDL_RWclose(stream);
    if (!rendered) {
        throw AtlasError(std::string("SDL_image cannot rasterise it: ") + IMG_GetError());
    }
    // RGBA32 fixes the byte order in memory to R, G, B, A on any machine, which HasVisiblePixel
    // relies on to find alpha.
    SurfacePtr rgba(SDL_ConvertSurfaceFormat(rendered.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!rgba) {
        throw AtlasError(std::string("cannot convert the picture to RGBA: ") + SDL_GetError());
    }
    return rgba;
}

RgbaImage ToImage(SDL_Surface& surface) {
    RgbaImage image(surface.w, surface.h);
    const auto* rows = static_cast<const std::uint8_t*>(surface.pixels);
    auto* target = reinterpret_cast<std::uint8_t*>(image.Data());
    for (int y = 0; y < surface.h; ++y) {
        // Copied row by row because the surface's pitch may include padding, while the image's
        // rows are packed.
        std::memcpy(target + static_cast<std::size_t>(y) * image.PitchBytes(),
                    rows + static_cast<std::size_t>(y) * surface.pitch, image.PitchBytes());
    }
    return image;
}

}  // namespace

SpriteRasteriser::SpriteRasteriser(double scale, int maxSide) : m_scale(scale), m_maxSide(maxSide) {}

RasterSprite SpriteRasteriser::Rasterise(const SpriteSource& source) const {
    try {
        return RasteriseDocument(source, ReadFile(source.file));
    } catch (const AtlasError& error) {
        throw AtlasError(ToUtf8(source.file) + ": " + error.what());
    }
}

RasterSprite SpriteRasteriser::RasteriseDocument(const SpriteSource& source,
                                                 const std::string& document) const {
    const SvgRootElement root = SvgRootElement::Parse(document);
    const double width = root.PixelLength("width");
    const double height = root.PixelLength("height");
    // A tiny sprite still gets one pixel a side: 0.3 px at scale 1 rounds to 0 and is raised to 1.
    const Size size{std::max(1, ScaledPixels(width, m_scale)), std::max(1, ScaledPixels(height, m_scale))};
    if (size.width > m_maxSide || size.height > m_maxSide) {
        throw AtlasError("the sprite is " + std::to_string(size.width) + " x " + std::to_string(size.height) +
                         " px; an atlas page holds at most " + std::to_string(m_maxSide) + " px a side");
    }
    // Metadata is read before rendering, so bad attributes fail without the cost of rasterising.
    RasterSprite sprite{source.name, {}, {ReadPivot(root), ReadSlice(root, width, height, m_scale)}};

    SurfacePtr surface = RenderSvg(document, size);
    sprite.image = ToImage(*surface);
    if (!sprite.image.HasVisiblePixel()) {
        throw AtlasError(
            "the sprite draws nothing; SDL_image ignores <text>, <use>, <clipPath>, <mask> and filters");
    }
    if (sprite.metadata.slice) {
        sprite.metadata.slice = FitToImage(*sprite.metadata.slice, sprite.image);
    }
    return sprite;
}

}  // namespace atlas
