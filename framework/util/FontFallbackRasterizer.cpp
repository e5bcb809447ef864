/*
 * Chooses one font face for a run and forwards drawing and measuring to the SDL rasterizer, or
 * uses its mixed calls when no single face has every glyph. Rasterize and Measure both choose
 * through FaceFor, so a run is measured by the same choice it is drawn with.
 */
#include "framework/util/FontFallbackRasterizer.h"

#include <array>

#include "engine/render/SdlTextRasterizer.h"

namespace framework {
namespace {

constexpr std::array<engine::FontFace, 3> kFallbackOrder{engine::FontFace::Latin, engine::FontFace::Cjk,
                                                         engine::FontFace::Thai};

// Holds just the style fields kept apart in the memory: face, bold and italic. Bold "Hi" in the
// face with value 0 gives "0b-Hi"; the fixed three-character prefix keeps style and text from
// being confused.
std::string ChoiceKey(std::string_view utf8, const engine::TextStyle& style) {
    std::string key{static_cast<char>('0' + static_cast<int>(style.face)), style.bold ? 'b' : '-',
                    style.italic ? 'i' : '-'};
    key.append(utf8);
    return key;
}

engine::TextStyle InFace(engine::TextStyle style, engine::FontFace face) {
    style.face = face;
    return style;
}

}  // namespace

engine::TextRun FontFallbackRasterizer::Rasterize(std::string_view utf8, const engine::TextStyle& style) {
    const std::optional<engine::FontFace> face = FaceFor(utf8, style);
    if (!face) return m_fonts.RasterizeMixed(utf8, style, kFallbackOrder);
    return m_fonts.Rasterize(utf8, InFace(style, *face));
}

engine::Vector2 FontFallbackRasterizer::Measure(std::string_view utf8, const engine::TextStyle& style) {
    const std::optional<engine::FontFace> face = FaceFor(utf8, style);
    if (!face) return m_fonts.MeasureMixed(utf8, style, kFallbackOrder);
    return m_fonts.Measure(utf8, InFace(style, *face));
}

int FontFallbackRasterizer::LineHeight(const engine::TextStyle& style) {
    return m_fonts.LineHeight(style);
}

std::optional<engine::FontFace> FontFallbackRasterizer::FaceFor(std::string_view utf8,
                                                                 const engine::TextStyle& style) {
    const std::string key = ChoiceKey(utf8, style);
    // A remembered nullopt is a hit too, so a mixed run is not searched again.
    if (const auto found = m_choices.find(key); found != m_choices.end()) return found->second;
    // Everything is dropped at the limit, which bounds the memory; later runs are simply chosen
    // anew.
    if (m_choices.size() >= kMaxRememberedChoices) m_choices.clear();
    const std::optional<engine::FontFace> face = ChooseFace(utf8, style);
    m_choices.emplace(key, face);
    return face;
}

std::optional<engine::FontFace> FontFallbackRasterizer::ChooseFace(std::string_view utf8,
                                                                    const engine::TextStyle& style) {
    if (m_fonts.HasGlyphs(utf8, style)) return style.face;
    for (const engine::FontFace face : kFallbackOrder) {
        // The style's own face has already failed above, so it is not asked twice.
        if (face != style.face && m_fonts.HasGlyphs(utf8, InFace(style, face))) return face;
    }
    return std::nullopt;
}

}  // namespace framework
