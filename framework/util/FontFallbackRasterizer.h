#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/render/TextRasterizer.h"

namespace engine {
class SdlTextRasterizer;
}

namespace framework {

// Draws each run in the language's face when that face has every glyph of it, and
// otherwise in the first face that has: so a Thai or Chinese text shows its own script
// whatever the current language (a language list, a player's name). A run that no face
// covers whole (Thai with digits or a Latin name) is drawn in pieces, each character in the
// first face that has it. Line heights stay the language's.
class FontFallbackRasterizer final : public engine::TextRasterizer {
public:
    // Choices remembered before the memory starts afresh.
    static constexpr size_t kMaxRememberedChoices = 4096;

    explicit FontFallbackRasterizer(engine::SdlTextRasterizer& fonts) : m_fonts(fonts) {}

    engine::TextRun Rasterize(std::string_view utf8, const engine::TextStyle& style) override;
    engine::Vector2 Measure(std::string_view utf8, const engine::TextStyle& style) override;
    int LineHeight(const engine::TextStyle& style) override;

    // The one face that draws the whole run; none when it takes pieces of several.
    std::optional<engine::FontFace> FaceFor(std::string_view utf8, const engine::TextStyle& style);

private:
    std::optional<engine::FontFace> ChooseFace(std::string_view utf8, const engine::TextStyle& style);

    engine::SdlTextRasterizer& m_fonts;
    std::unordered_map<std::string, std::optional<engine::FontFace>> m_choices;
};

}  // namespace framework
