#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/TextCache.h"
#include "engine/render/TextRasterizer.h"

struct SDL_Surface;

namespace engine {

class FontLibrary;

// Where the system's fonts are looked for, in order (Debian's first).
std::vector<std::string> DefaultFontDirectories();

struct SdlTextRasterizerDef {
    std::vector<std::string> fontDirectories = DefaultFontDirectories();
    // Texels kept in cached runs before the least recently used go: 16 MB of RGBA.
    size_t cacheBudgetPixels = size_t{4} * 1024 * 1024;
};

// Text through SDL_ttf with HarfBuzz shaping, anti-aliased (blended), one line per run:
// the caller breaks lines. Faces: Noto Sans for Latin, Cyrillic and Vietnamese, Noto Sans
// Thai, WenQuanYi Micro Hei for Chinese, Japanese and Korean. Textures are made on the
// given renderer; the rasterizer must go before it.
class SdlTextRasterizer final : public TextRasterizer {
public:
    static constexpr int kMinPixelSize = 1;
    static constexpr int kMaxPixelSize = 512;  // larger sizes are drawn at this one

    explicit SdlTextRasterizer(Renderer& renderer, const SdlTextRasterizerDef& def = {});
    ~SdlTextRasterizer() override;
    SdlTextRasterizer(const SdlTextRasterizer&) = delete;
    SdlTextRasterizer& operator=(const SdlTextRasterizer&) = delete;

    // An empty text, or one no font can draw, answers a run without a texture.
    TextRun Rasterize(std::string_view utf8, const TextStyle& style) override;
    Vector2 Measure(std::string_view utf8, const TextStyle& style) override;
    int LineHeight(const TextStyle& style) override;

    // True when the font drawing the style has a glyph for every character of the text.
    bool HasGlyphs(std::string_view utf8, const TextStyle& style);
    // A text that no one face covers (Thai with digits), drawn in pieces on one baseline: each
    // character in the style's face if it has it, else in the first of `fallbacks` that does,
    // a character every face has (a space) staying with the piece before it.
    TextRun RasterizeMixed(std::string_view utf8, const TextStyle& style, std::span<const FontFace> fallbacks);
    Vector2 MeasureMixed(std::string_view utf8, const TextStyle& style, std::span<const FontFace> fallbacks);
    // The face's own regular font file, empty when it is not installed (another face draws it).
    std::string FontFile(FontFace face) const;
    size_t cachedRunCount() const { return m_cache.size(); }

private:
    struct Piece {
        std::string text;
        FontFace face = FontFace::Latin;
    };
    std::vector<Piece> SplitByFace(std::string_view utf8, const TextStyle& style,
                                   std::span<const FontFace> fallbacks);
    // The drawn line made a texture and kept in the cache under `key`.
    TextRun StoredRun(const std::string& key, SDL_Surface& surface);

    Renderer& m_renderer;
    std::unique_ptr<FontLibrary> m_fonts;
    TextCache m_cache;
};

}  // namespace engine
