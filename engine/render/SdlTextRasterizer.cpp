/*
 * Turns UTF-8 text into textures through SDL_ttf and keeps the results in a cache keyed by text
 * and style. Rasterize draws a text with one font; RasterizeMixed splits it by face, draws each
 * piece and joins them on one surface. Both look in the cache first and end in StoredRun, which
 * uploads and remembers the run. The measuring calls repeat the same font choice and arithmetic
 * without drawing, so layout and drawing agree.
 */
#include "engine/render/SdlTextRasterizer.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <utility>

#include "engine/core/Log.h"
#include "engine/render/internal/FontLibrary.h"
#include "engine/render/internal/SurfacePixels.h"
#include "engine/render/internal/Utf8.h"

namespace engine {
namespace {

// The cache key holds no colour, since every text is drawn in this one.
constexpr SDL_Color kWhite{255, 255, 255, 255};

// Both the key and the font lookup go through this clamp: sizes 600 and 900 both become 512 and
// share one cached run, while 0 or a negative size becomes 1.
int ClampedSize(const TextStyle& style) {
    return std::clamp(style.pixelSize, SdlTextRasterizer::kMinPixelSize, SdlTextRasterizer::kMaxPixelSize);
}

// Face value 0 at size 24 in bold with the text "Hi" gives "0,24,b-|Hi". The text comes last, so a
// comma or bar inside it cannot be taken for a style field.
std::string CacheKey(std::string_view utf8, const TextStyle& style) {
    std::string key = std::to_string(static_cast<int>(style.face)) + ',' +
                      std::to_string(ClampedSize(style)) + ',' + (style.bold ? 'b' : '-') +
                      (style.italic ? 'i' : '-') + '|';
    key.append(utf8);
    return key;
}

// Line breaks, tabs and the like need no glyph, so they neither fail HasGlyphs nor force a change
// of face.
bool IsControl(char32_t point) {
    return point < U' ';
}

// Pieces set side by side on one baseline: the line is as tall as the highest ascent and the
// deepest descent among them.
struct LineExtent {
    int width = 0;
    int ascent = 0;
    int descent = 0;

    // Ascent and descent grow separately, so the line can be taller than any piece: heights 25 and
    // 24 with ascents 15 and 18 give ascent 18, descent 10 and height 28.
    void Add(int pieceWidth, int pieceHeight, int pieceAscent) {
        width += pieceWidth;
        ascent = std::max(ascent, pieceAscent);
        descent = std::max(descent, pieceHeight - pieceAscent);
    }
    int height() const { return ascent + descent; }
};

}  // namespace

std::vector<std::string> DefaultFontDirectories() {
    return {
        "/usr/share/fonts/truetype/noto",
        "/usr/share/fonts/truetype/wqy",
        "/usr/share/fonts/noto",
        "/usr/share/fonts/google-noto",
        "/usr/share/fonts/wenquanyi/wqy-microhei",
        "/usr/share/fonts/wqy-microhei",
        "/usr/local/share/fonts",
    };
}

SdlTextRasterizer::SdlTextRasterizer(Renderer& renderer, const SdlTextRasterizerDef& def)
    : m_renderer(renderer),
      m_fonts(std::make_unique<FontLibrary>(def.fontDirectories)),
      m_cache(renderer, def.cacheBudgetPixels) {}

// Defined here because the header only declares FontLibrary, and the unique_ptr needs the whole
// type to delete it.
SdlTextRasterizer::~SdlTextRasterizer() = default;

TextRun SdlTextRasterizer::Rasterize(std::string_view utf8, const TextStyle& style) {
    if (utf8.empty())
        return {};
    const std::string key = CacheKey(utf8, style);
    if (const TextRun* cached = m_cache.Find(key))
        return *cached;
    TTF_Font* font = m_fonts->Get(style.face, style.bold, style.italic, ClampedSize(style));
    if (!font)
        return {};
    // A string_view need not end in a zero byte, which SDL_ttf relies on, hence the copy.
    const std::string text(utf8);
    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        TTF_RenderUTF8_Blended(font, text.c_str(), kWhite), &SDL_FreeSurface);
    // A failure is not cached, so the next call with this text tries again.
    if (!surface) {
        Log::Warning(std::string("text: cannot draw a text: ") + TTF_GetError());
        return {};
    }
    return StoredRun(key, *surface);
}

// Only reads the surface, which stays the caller's to free. A refused texture is kept out of the
// cache, so a null run is never answered from there.
TextRun SdlTextRasterizer::StoredRun(const std::string& key, SDL_Surface& surface) {
    const PixelImage image = ToPixelImage(&surface);
    const TextRun run{m_renderer.CreateTexture(image), image.width, image.height};
    if (run.texture.IsNull())
        return {};
    m_cache.Insert(key, run);
    return run;
}

Vector2 SdlTextRasterizer::Measure(std::string_view utf8, const TextStyle& style) {
    TTF_Font* font = m_fonts->Get(style.face, style.bold, style.italic, ClampedSize(style));
    int width = 0;
    int height = 0;
    // SDL_ttf answers non-zero on failure; the sizes are then reset so that a failed measure is 0
    // by 0, as with no font.
    if (font && TTF_SizeUTF8(font, std::string(utf8).c_str(), &width, &height) != 0)
        width = height = 0;
    return {static_cast<float>(width), static_cast<float>(height)};
}

// The distance SDL_ttf advises between baselines, which may differ from the height of a drawn run;
// 0 without a font.
int SdlTextRasterizer::LineHeight(const TextStyle& style) {
    TTF_Font* font = m_fonts->Get(style.face, style.bold, style.italic, ClampedSize(style));
    return font ? TTF_FontLineSkip(font) : 0;
}

bool SdlTextRasterizer::HasGlyphs(std::string_view utf8, const TextStyle& style) {
    TTF_Font* font = m_fonts->Get(style.face, style.bold, style.italic, ClampedSize(style));
    if (!font)
        return false;
    const std::vector<char32_t> points = DecodeUtf8(utf8);
    // An empty text passes once a font is found, but not without one.
    return std::all_of(points.begin(), points.end(), [font](char32_t point) {
        return IsControl(point) || TTF_GlyphIsProvided32(font, point);
    });
}

// Tries the face of the piece before, then the style's own, then the fallbacks in order. With a
// Thai style whose font lacks digits and a Latin fallback, a Thai letter, a space, "12", a space
// and a Thai letter become three pieces: each space stays with what precedes it. Neighbouring
// pieces never share a face.
std::vector<SdlTextRasterizer::Piece> SdlTextRasterizer::SplitByFace(std::string_view utf8, const TextStyle& style,
                                                                     std::span<const FontFace> fallbacks) {
    const int size = ClampedSize(style);
    const auto provides = [&](FontFace face, char32_t point) {
        TTF_Font* font = m_fonts->Get(face, style.bold, style.italic, size);
        return font && (IsControl(point) || TTF_GlyphIsProvided32(font, point));
    };
    std::vector<Piece> pieces;
    for (const Utf8Char& c : SplitUtf8(utf8)) {
        std::optional<FontFace> face;
        if (!pieces.empty() && provides(pieces.back().face, c.point)) face = pieces.back().face;
        if (!face && provides(style.face, c.point)) face = style.face;
        for (size_t i = 0; !face && i < fallbacks.size(); ++i) {
            if (provides(fallbacks[i], c.point)) face = fallbacks[i];
        }
        // When no face has the character, the style's own takes it and draws whatever its font
        // shows for a missing glyph.
        const FontFace chosen = face.value_or(style.face);
        if (pieces.empty() || pieces.back().face != chosen) pieces.push_back({{}, chosen});
        pieces.back().text.append(c.bytes);
    }
    return pieces;
}

TextRun SdlTextRasterizer::RasterizeMixed(std::string_view utf8, const TextStyle& style,
                                          std::span<const FontFace> fallbacks) {
    if (utf8.empty())
        return {};
    // The prefix keeps this run apart from the one Rasterize stores for the same text and style.
    const std::string key = "mixed:" + CacheKey(utf8, style);
    if (const TextRun* cached = m_cache.Find(key))
        return *cached;
    using SurfacePtr = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
    std::vector<std::pair<SurfacePtr, int>> drawn;  // each piece and its font's ascent
    LineExtent extent;
    for (const Piece& piece : SplitByFace(utf8, style, fallbacks)) {
        TTF_Font* font = m_fonts->Get(piece.face, style.bold, style.italic, ClampedSize(style));
        SurfacePtr surface(font ? TTF_RenderUTF8_Blended(font, piece.text.c_str(), kWhite) : nullptr,
                           &SDL_FreeSurface);
        // A piece that cannot be drawn is left out and adds no width, so the others close up.
        if (!surface) continue;
        const int pieceAscent = TTF_FontAscent(font);
        extent.Add(surface->w, surface->h, pieceAscent);
        drawn.emplace_back(std::move(surface), pieceAscent);
    }
    if (drawn.empty() || extent.width <= 0)
        return {};
    // SDL hands out a new surface zeroed, which in this format is fully transparent, so the areas
    // above and below shorter pieces stay clear.
    SurfacePtr line(
        SDL_CreateRGBSurfaceWithFormat(0, extent.width, extent.height(), 32, SDL_PIXELFORMAT_RGBA32),
        &SDL_FreeSurface);
    if (!line)
        return {};
    int x = 0;
    for (auto& [surface, pieceAscent] : drawn) {
        // Copied, not blended: the pieces lie side by side on a clear line.
        SDL_SetSurfaceBlendMode(surface.get(), SDL_BLENDMODE_NONE);
        // Lowers each piece until the baselines meet: with a line ascent of 18, a piece of ascent
        // 15 starts at row 3.
        SDL_Rect at{x, extent.ascent - pieceAscent, surface->w, surface->h};
        SDL_BlitSurface(surface.get(), nullptr, line.get(), &at);
        x += surface->w;
    }
    return StoredRun(key, *line);
}

// Follows RasterizeMixed piece by piece with the same LineExtent, but splits the text anew on each
// call, as sizes are not cached.
Vector2 SdlTextRasterizer::MeasureMixed(std::string_view utf8, const TextStyle& style,
                                        std::span<const FontFace> fallbacks) {
    LineExtent extent;
    for (const Piece& piece : SplitByFace(utf8, style, fallbacks)) {
        TTF_Font* font = m_fonts->Get(piece.face, style.bold, style.italic, ClampedSize(style));
        int pieceWidth = 0, pieceHeight = 0;
        if (!font || TTF_SizeUTF8(font, piece.text.c_str(), &pieceWidth, &pieceHeight) != 0) continue;
        extent.Add(pieceWidth, pieceHeight, TTF_FontAscent(font));
    }
    return {static_cast<float>(extent.width), static_cast<float>(extent.height())};
}

std::string SdlTextRasterizer::FontFile(FontFace face) const {
    return m_fonts->OwnFile(face);
}

}  // namespace engine
