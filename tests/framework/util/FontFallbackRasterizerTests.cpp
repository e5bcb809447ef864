/*
 * Checks that the fallback rasterizer picks one face for a whole run of text and then measures and
 * draws with it. The fixture stacks an offscreen renderer, a plain glyph rasterizer on it and the
 * fallback on top, so a test can compare the fallback's answers with those of the plain one below.
 * It needs installed fonts and skips itself without them.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/render/SdlRenderer.h"
#include "engine/render/SdlTextRasterizer.h"
#include "framework/util/FontFallbackRasterizer.h"

namespace {

using engine::FontFace;
using engine::TextStyle;

// Members are destroyed in reverse order, so the fallback goes before the rasterizer it was built
// on, and that one before its renderer. Keep the declarations in this order.
class FontFallback : public ::testing::Test {
protected:
    void SetUp() override {
        m_renderer = engine::SdlRenderer::Offscreen(64, 64);
        ASSERT_NE(m_renderer, nullptr);
        m_glyphs = std::make_unique<engine::SdlTextRasterizer>(*m_renderer);
        // A skip here returns from SetUp with m_fonts still null, and GoogleTest then doesn't run
        // the test body.
        for (const FontFace face : {FontFace::Latin, FontFace::Thai, FontFace::Cjk}) {
            if (m_glyphs->FontFile(face).empty())
                GTEST_SKIP() << "the Noto and WenQuanYi fonts are not installed";
        }
        m_fonts = std::make_unique<framework::FontFallbackRasterizer>(*m_glyphs);
    }

    std::unique_ptr<engine::SdlRenderer> m_renderer;
    std::unique_ptr<engine::SdlTextRasterizer> m_glyphs;
    std::unique_ptr<framework::FontFallbackRasterizer> m_fonts;
};

TEST_F(FontFallback, EachRunIsDrawnInAFaceThatHasAllItsGlyphs) {
    const struct {
        const char* text;
        FontFace language;
        FontFace drawnIn;
    } cases[] = {
        {"Endless Mode", FontFace::Latin, FontFace::Latin},
        {"Chế độ vô tận", FontFace::Latin, FontFace::Latin},
        {"Бесконечный режим", FontFace::Latin, FontFace::Latin},
        {"โหมดไม่รู้จบ", FontFace::Latin, FontFace::Thai},
        {"无尽模式", FontFace::Latin, FontFace::Cjk},
        {"무한 모드", FontFace::Thai, FontFace::Cjk},
        {"Level 3", FontFace::Cjk, FontFace::Cjk},       // the language's face has it: it stays
        {"Level 3", FontFace::Thai, FontFace::Latin},    // the Thai face has no Latin letters
        {"ไทย 无尽", FontFace::Latin, FontFace::Latin},  // no face has both: the language's
    };
    for (const auto& c : cases) {
        EXPECT_EQ(m_fonts->FaceFor(c.text, {.face = c.language}), c.drawnIn) << c.text;
    }
}

TEST_F(FontFallback, MeasuresAndRunsComeFromTheChosenFace) {
    const TextStyle latin{.face = FontFace::Latin, .pixelSize = 24};
    TextStyle thai = latin;
    thai.face = FontFace::Thai;
    const char* text = "โหมดไม่รู้จบ";
    // The caller asks for Latin, yet the size must equal what the plain rasterizer gives for Thai.
    EXPECT_EQ(m_fonts->Measure(text, latin), m_glyphs->Measure(text, thai));
    const engine::TextRun run = m_fonts->Rasterize(text, latin);
    EXPECT_FALSE(run.texture.IsNull());
    EXPECT_EQ(m_fonts->LineHeight(latin), m_glyphs->LineHeight(latin)) << "lines keep the language's height";
}

}  // namespace
