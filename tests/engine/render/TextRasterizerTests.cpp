/*
 * Turns UTF-8 text and a style into textures and checks the pixels, the sizes and the lifetime of
 * what comes back. Where drawn pixels count, the rasterizer works on an offscreen SDL renderer
 * whose frame is read back; where only texture identity and lifetime count, a NullRenderer stands
 * in and reports which textures are live. A renderer is declared ahead of the rasterizer that
 * refers to it, so it is destroyed after it. Results depend on the fonts of the machine, so most
 * tests first ask for a font file or a measured width and skip when there is none.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/Log.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/SdlTextRasterizer.h"

namespace engine {
namespace {

// Also serves as the lower bound for run width and height below, so changing it moves those checks
// too.
constexpr int kTextSize = 32;  // px

struct Sample {
    const char* language;
    FontFace face;
    const char* text;
};

// Each text is paired with the face that must cover its script: Latin also carries Cyrillic and
// Vietnamese, and Cjk serves Chinese, Japanese and Korean.
const Sample kSamples[] = {
    {"English", FontFace::Latin, "The Dream Hunter escaped"},
    {"Russian", FontFace::Latin, "Охотник за снами сбежал"},
    {"Vietnamese", FontFace::Latin, "Thợ săn giấc mơ đã trốn thoát"},
    {"Thai", FontFace::Thai, "นักล่าความฝันหนีไปแล้ว"},
    {"Chinese", FontFace::Cjk, "梦境猎人逃走了"},
    {"Japanese", FontFace::Cjk, "ドリームハンターが逃げた"},
    {"Korean", FontFace::Cjk, "꿈 사냥꾼이 도망쳤다"},
};

// Compares only the first byte, red, of each pixel, which is enough for white on black, where the
// colour channels move together. An empty image counts as 0.
int CountInkedPixels(const PixelImage& image, uint8_t background) {
    int inked = 0;
    for (size_t i = 0; i < image.rgba.size(); i += PixelImage::kBytesPerPixel)
        inked += image.rgba[i] != background;
    return inked;
}

TEST(SdlTextRasterizerTest, EveryLanguageDrawsRealGlyphsOnTheOffscreenRenderer) {
    // The target must be wide and high enough for the longest sample, since ink that falls outside
    // it is not counted.
    const auto renderer = SdlRenderer::Offscreen(1024, 64);
    ASSERT_TRUE(renderer);
    SdlTextRasterizer text(*renderer);
    for (const Sample& sample : kSamples) {
        SCOPED_TRACE(sample.language);
        // Skips one language and goes on; GTEST_SKIP here would end the test for the remaining
        // ones as well.
        if (text.FontFile(sample.face).empty()) {
            std::printf("skipped %s: its font is not installed\n", sample.language);
            continue;
        }
        const TextStyle style{sample.face, kTextSize};
        // Ink alone proves little, because placeholder boxes for missing glyphs would leave ink
        // too.
        EXPECT_TRUE(text.HasGlyphs(sample.text, style));
        const TextRun run = text.Rasterize(sample.text, style);
        ASSERT_FALSE(run.texture.IsNull());
        EXPECT_GT(run.width, kTextSize);
        EXPECT_GE(run.height, kTextSize);
        // The run, its texture and Measure must agree to the pixel, or a layout based on Measure
        // would not fit what is drawn.
        EXPECT_EQ(renderer->TextureSize(run.texture), (Vector2{float(run.width), float(run.height)}));
        EXPECT_EQ(text.Measure(sample.text, style), (Vector2{float(run.width), float(run.height)}));

        renderer->BeginFrame(Color::Black());
        const float w = static_cast<float>(run.width), h = static_cast<float>(run.height);
        // Corners run clockwise from the top left, with one texture pixel to one output pixel, so
        // the glyphs are not scaled before they are counted.
        renderer->Draw({run.texture, {{0, 0}, {w, 0}, {w, h}, {0, h}}});
        renderer->EndFrame();
        PixelImage drawn;
        ASSERT_TRUE(renderer->ReadPixels(drawn));
        // White glyphs on black: a line of text inks a good share of its box.
        EXPECT_GT(CountInkedPixels(drawn, 0), run.width * run.height / 20);
    }
}

TEST(SdlTextRasterizerTest, AFaceLacksTheGlyphsOfAnotherScript) {
    NullRenderer renderer;
    SdlTextRasterizer text(renderer);
    if (text.FontFile(FontFace::Latin).empty())
        GTEST_SKIP() << "Noto Sans is not installed";
    EXPECT_FALSE(text.HasGlyphs("梦境猎人", {FontFace::Latin, kTextSize}));
}

TEST(SdlTextRasterizerTest, BoldAndItalicAreDrawnEvenWithoutTheirOwnFiles) {
    NullRenderer renderer;
    SdlTextRasterizer text(renderer);
    for (const Sample& sample : kSamples) {
        if (text.FontFile(sample.face).empty())
            continue;
        const TextRun regular = text.Rasterize(sample.text, {sample.face, kTextSize});
        const TextRun boldItalic = text.Rasterize(sample.text, {sample.face, kTextSize, true, true});
        ASSERT_FALSE(boldItalic.texture.IsNull()) << sample.language;
        // The style is part of a run's identity, so both requests must get textures of their own.
        EXPECT_NE(boldItalic.texture, regular.texture) << sample.language;
    }
}

TEST(SdlTextRasterizerCacheTest, TheSameTextAndStyleAnswerTheSameTexture) {
    NullRenderer renderer;
    SdlTextRasterizer text(renderer);
    if (text.FontFile(FontFace::Latin).empty())
        GTEST_SKIP() << "Noto Sans is not installed";
    const TextStyle style{FontFace::Latin, kTextSize};
    const TextRun first = text.Rasterize("Coins: 120", style);
    EXPECT_EQ(text.Rasterize("Coins: 120", style).texture, first.texture);
    // Still one live texture after two requests: the second was answered without creating
    // anything.
    EXPECT_EQ(renderer.liveTextureCount(), 1u);

    // Each entry differs from the first style in a single field: size, one of the two flags, or
    // face. Only the Latin file is checked above, so the Cjk entry must count as a run of its own
    // even if it borrows a font.
    const TextStyle others[] = {{FontFace::Latin, kTextSize + 1},
                                {FontFace::Latin, kTextSize, true},
                                {FontFace::Latin, kTextSize, false, true},
                                {FontFace::Cjk, kTextSize}};
    for (const TextStyle& other : others)
        EXPECT_NE(text.Rasterize("Coins: 120", other).texture, first.texture);
    EXPECT_NE(text.Rasterize("Coins: 121", style).texture, first.texture);
    // One first run, four other styles and one other text; the repeated request adds none.
    EXPECT_EQ(text.cachedRunCount(), 6u);
}

TEST(SdlTextRasterizerCacheTest, TheLeastRecentlyUsedRunsGoOverBudgetAndTheirTexturesWithThem) {
    NullRenderer renderer;
    const TextStyle style{FontFace::Latin, kTextSize};
    // Noto Sans digits all have one width, so every run below has the same size.
    const Vector2 runSize = SdlTextRasterizer(renderer).Measure("00", style);
    if (runSize.x == 0)
        GTEST_SKIP() << "Noto Sans is not installed";
    const size_t runPixels = static_cast<size_t>(runSize.x * runSize.y);
    // With runs of 1000 pixels the budget is 2500: two take 2000 and fit, a third makes 3000 and
    // pushes one out. Multiplying before dividing keeps the half run.
    SdlTextRasterizer text(renderer, {.cacheBudgetPixels = runPixels * 5 / 2});  // room for two

    const TextRun a = text.Rasterize("11", style);
    const TextRun b = text.Rasterize("22", style);
    text.Rasterize("11", style);  // now "22" is the oldest
    const TextRun c = text.Rasterize("33", style);
    EXPECT_TRUE(renderer.IsLive(a.texture));
    // Holding a TextRun does not keep its texture alive: b is still in scope, yet its texture went
    // with the cache entry.
    EXPECT_FALSE(renderer.IsLive(b.texture));
    EXPECT_TRUE(renderer.IsLive(c.texture));
    EXPECT_EQ(text.cachedRunCount(), 2u);

    // Fifty digits are about 25 times as wide as a two-digit run, far beyond the budget of two and
    // a half. The older runs go, but the newest stays, because the caller is about to draw it.
    const TextRun huge = text.Rasterize(std::string(50, '4'), style);  // over budget on its own
    EXPECT_TRUE(renderer.IsLive(huge.texture));
    EXPECT_EQ(text.cachedRunCount(), 1u);
    EXPECT_EQ(renderer.liveTextureCount(), 1u);
}

TEST(SdlTextRasterizerFallbackTest, AMissingFaceBorrowsAnotherWithAWarning) {
    const std::string noto = "/usr/share/fonts/truetype/noto";
    if (!std::filesystem::exists(noto + "/NotoSans-Regular.ttf"))
        GTEST_SKIP() << "Noto Sans is not installed";
    // Comes before the rasterizer so that it catches whatever is logged while fonts are looked up.
    CapturingLogSink log;
    NullRenderer renderer;
    // Searching this folder alone keeps a Cjk font installed elsewhere from being found, which
    // would defeat the fallback.
    SdlTextRasterizer text(renderer, {.fontDirectories = {noto}});
    EXPECT_TRUE(text.FontFile(FontFace::Cjk).empty());
    // The Latin face has no glyphs for the two Chinese characters, yet the run must still be made.
    const TextRun run = text.Rasterize("梦境 Hunter", {FontFace::Cjk, kTextSize});
    EXPECT_FALSE(run.texture.IsNull());
    EXPECT_TRUE(log.Contains(LogSeverity::Warning, "wqy-microhei.ttc is not installed"));
    EXPECT_TRUE(log.Contains(LogSeverity::Warning, "with the Latin face"));
}

TEST(SdlTextRasterizerFallbackTest, WithoutAnyFontTextsAreEmptyAndTheErrorSaysWhere) {
    CapturingLogSink log;
    NullRenderer renderer;
    SdlTextRasterizer text(renderer, {.fontDirectories = {"/nonexistent/fonts"}});
    const TextStyle style{FontFace::Thai, kTextSize};
    const TextRun run = text.Rasterize("สวัสดี", style);
    // Without a font the answers are a null texture and zero sizes, which a caller can lay out and
    // skip like an empty text.
    EXPECT_TRUE(run.texture.IsNull());
    EXPECT_EQ(run.width, 0);
    EXPECT_EQ(text.Measure("สวัสดี", style), (Vector2{0, 0}));
    EXPECT_EQ(text.LineHeight(style), 0);
    EXPECT_FALSE(text.HasGlyphs("a", style));
    EXPECT_EQ(log.Count(LogSeverity::Error), 1u);  // once per face, however often asked
    EXPECT_TRUE(log.Contains(LogSeverity::Error, "/nonexistent/fonts"));
}

TEST(SdlTextRasterizerTest, EmptyAndOddInputIsHarmless) {
    NullRenderer renderer;
    SdlTextRasterizer text(renderer);
    if (text.FontFile(FontFace::Latin).empty())
        GTEST_SKIP() << "Noto Sans is not installed";
    EXPECT_TRUE(text.Rasterize("", {}).texture.IsNull());
    // 0xff and 0xfe never occur in UTF-8, and 0xc3 opens a two-byte sequence that the end of the
    // string cuts off. The readable part must still give a texture.
    EXPECT_FALSE(text.Rasterize("\xff\xfe broken UTF-8 \xc3", {}).texture.IsNull());
    EXPECT_FALSE(text.Rasterize("size 0", {FontFace::Latin, 0}).texture.IsNull());
    const TextRun capped = text.Rasterize("W", {FontFace::Latin, 100000});
    // A line can be higher than its pixel size because of ascenders and descenders, so the bound
    // is twice the cap and not the cap itself.
    EXPECT_LE(capped.height, 2 * SdlTextRasterizer::kMaxPixelSize);
    EXPECT_GT(text.LineHeight({FontFace::Latin, kTextSize}), kTextSize);
}

}  // namespace
}  // namespace engine
