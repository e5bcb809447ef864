/*
 * Checks which font face a text is drawn in when the language's own face lacks some of its glyphs.
 * FontFallbackRasterizer wraps the SDL rasterizer: it picks one face that covers the whole text
 * or, if there is none, splits the text into pieces. The tests compare its measures with those of
 * the wrapped rasterizer when asked for the expected face directly. They use real font files and
 * are skipped where a face is not installed.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "engine/render/SdlRenderer.h"
#include "engine/render/SdlTextRasterizer.h"
#include "framework/util/FontFallbackRasterizer.h"

namespace {

using engine::FontFace;
using engine::TextStyle;

class FontFallback : public ::testing::Test {
protected:
    void SetUp() override {
        m_renderer = engine::SdlRenderer::Offscreen(64, 64);
        ASSERT_NE(m_renderer, nullptr);
        m_glyphs = std::make_unique<engine::SdlTextRasterizer>(*m_renderer);
        for (const FontFace face : {FontFace::Latin, FontFace::Thai, FontFace::Cjk}) {
            // A skip or failed assertion in SetUp keeps the test body from running, so no test
            // meets the m_fonts that is still null at this point.
            if (m_glyphs->FontFile(face).empty())
                GTEST_SKIP() << "the Noto and WenQuanYi fonts are not installed";
        }
        m_fonts = std::make_unique<framework::FontFallbackRasterizer>(*m_glyphs);
    }

    // Each of the three is built on the one before it. Destruction runs in reverse, so the
    // fallback goes first and the renderer last.
    std::unique_ptr<engine::SdlRenderer> m_renderer;
    std::unique_ptr<engine::SdlTextRasterizer> m_glyphs;
    std::unique_ptr<framework::FontFallbackRasterizer> m_fonts;
};

TEST_F(FontFallback, EachRunIsDrawnInAFaceThatHasAllItsGlyphs) {
    const struct {
        const char* text;
        FontFace language;
        // Empty means that no single face covers the text. "ด่าน 1" is such a case: the Thai face
        // lacks the digit and the Latin face lacks the letters.
        std::optional<FontFace> drawnIn;
    } cases[] = {
        {"Endless Mode", FontFace::Latin, FontFace::Latin},
        {"Chế độ vô tận", FontFace::Latin, FontFace::Latin},
        {"Бесконечный режим", FontFace::Latin, FontFace::Latin},
        {"โหมดไม่รู้จบ", FontFace::Latin, FontFace::Thai},
        {"无尽模式", FontFace::Latin, FontFace::Cjk},
        {"무한 모드", FontFace::Thai, FontFace::Cjk},
        {"Level 3", FontFace::Cjk, FontFace::Cjk},       // the language's face has it: it stays
        {"Level 3", FontFace::Thai, FontFace::Latin},    // the Thai face has no Latin letters
        {"ไทย 无尽", FontFace::Latin, std::nullopt},     // no face has both: in pieces
        {"ด่าน 1", FontFace::Thai, std::nullopt},        // the Thai face has no digits
    };
    // The style's face stands for the language and is preferred when it can draw the text. "Level
    // 3" therefore stays in the Cjk face for a Cjk style but moves to Latin for a Thai one.
    for (const auto& c : cases) {
        EXPECT_EQ(m_fonts->FaceFor(c.text, {.face = c.language}), c.drawnIn) << c.text;
    }
}

TEST_F(FontFallback, MeasuresAndRunsComeFromTheChosenFace) {
    const TextStyle latin{.face = FontFace::Latin, .pixelSize = 24};
    TextStyle thai = latin;
    thai.face = FontFace::Thai;
    const char* text = "โหมดไม่รู้จบ";
    // Exact equality holds because both sides come from the same rasterizer and the same face,
    // once by fallback and once by request.
    EXPECT_EQ(m_fonts->Measure(text, latin), m_glyphs->Measure(text, thai));
    const engine::TextRun run = m_fonts->Rasterize(text, latin);
    EXPECT_FALSE(run.texture.IsNull());
    // The glyphs are Thai but the line height is still the Latin one, so a text that falls back
    // doesn't change the spacing of its lines.
    EXPECT_EQ(m_fonts->LineHeight(latin), m_glyphs->LineHeight(latin)) << "lines keep the language's height";
}

// Thai with digits, as "Level {0}" reads in Thai: the Thai piece in the Thai face, the digits
// in the Latin face, side by side.
TEST_F(FontFallback, ARunNoFaceCoversIsDrawnInPiecesOfTheFacesThatHaveThem) {
    const TextStyle thai{.face = FontFace::Thai, .pixelSize = 24};
    TextStyle latin = thai;
    latin.face = FontFace::Latin;
    const engine::Vector2 whole = m_fonts->Measure("ด่าน 12", thai);
    // The space belongs to the Thai piece, and only "12" is measured in the Latin face. The sum
    // may differ from the whole by up to a pixel.
    const float pieces = m_glyphs->Measure("ด่าน ", thai).x + m_glyphs->Measure("12", latin).x;
    EXPECT_NEAR(whole.x, pieces, 1.0f);
    // The run has to be tall enough for its digits, although the style asks for the Thai face.
    EXPECT_GE(whole.y, m_glyphs->Measure("12", latin).y);
    const engine::TextRun run = m_fonts->Rasterize("ด่าน 12", thai);
    ASSERT_FALSE(run.texture.IsNull());
    EXPECT_NEAR(static_cast<float>(run.width), whole.x, 1.0f);
    EXPECT_NEAR(static_cast<float>(run.height), whole.y, 1.0f);
}

}  // namespace
