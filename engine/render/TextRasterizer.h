#pragma once

#include <string_view>

#include "engine/core/Color.h"
#include "engine/render/Renderer.h"

namespace engine {

// Which face draws a text; the font for a language is chosen by the caller
// (Latin, Cyrillic and Vietnamese, Thai, and CJK need different faces).
enum class FontFace { Latin, Thai, Cjk };

// Sizes are in output pixels (the drawable pixels of a high-density display), so a
// caller that lays text out on a scaled canvas asks for its size times that scale and
// the glyphs come out sharp.
struct TextStyle {
    FontFace face = FontFace::Latin;
    int pixelSize = 32;
    bool bold = false;
    bool italic = false;
};

// One run of text drawn once into a texture; cached by the rasterizer, so asking
// for the same text again is cheap. The texture belongs to the rasterizer's cache and
// may be evicted by later runs: ask again each frame rather than keeping it.
struct TextRun {
    TextureId texture;
    int width = 0;
    int height = 0;
};

class TextRasterizer {
public:
    virtual ~TextRasterizer() = default;
    // White glyphs on transparent; tint with QuadDraw::color.
    virtual TextRun Rasterize(std::string_view utf8, const TextStyle& style) = 0;
    // Width and height in pixels without rasterizing.
    virtual Vector2 Measure(std::string_view utf8, const TextStyle& style) = 0;
    virtual int LineHeight(const TextStyle& style) = 0;
};

}  // namespace engine
