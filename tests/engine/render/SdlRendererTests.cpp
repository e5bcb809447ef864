/*
 * Draws quads with the SDL renderer into an offscreen output and reads the pixels back, then
 * covers the letterbox arithmetic and the reading and writing of PNG files. A drawing test begins
 * a frame with a clear colour, draws, ends the frame and only then reads, checking single pixels
 * well inside each area so that edges and filtering do not matter. Coordinates are output pixels
 * with y down.
 */
#include <gtest/gtest.h>

#include <array>

#include "RenderTestScene.h"
#include "engine/core/Log.h"
#include "engine/render/Letterbox.h"
#include "engine/render/PngFile.h"
#include "engine/render/SdlRenderer.h"
#include "support/TempDirectory.h"

namespace engine::test {
namespace {

using Rgba = std::array<uint8_t, 4>;

constexpr int kOutputSize = 64;  // px
constexpr Color kBlue{0, 0, 1, 1};
constexpr int kCheckerSize = 16;  // px

Rgba PixelAt(const PixelImage& image, int x, int y) {
    // Pixels are stored row by row from the top, so (32, 32) in an image 64 wide is pixel 32 * 64
    // + 32 = 2080. The cast comes first so that the product is computed as size_t. The point must
    // lie inside the image.
    const size_t at = (static_cast<size_t>(y) * image.width + x) * PixelImage::kBytesPerPixel;
    return {image.rgba[at], image.rgba[at + 1], image.rgba[at + 2], image.rgba[at + 3]};
}

QuadDraw RectQuad(float left, float top, float right, float bottom, TextureId texture = {},
                  Color color = Color::White()) {
    // Corners run clockwise from the top left, matching the order of the quad's texture
    // coordinates. A null texture gives a plain quad in the given colour.
    QuadDraw quad{texture, {{left, top}, {right, top}, {right, bottom}, {left, bottom}}};
    quad.color = color;
    return quad;
}

class SdlRendererTest : public ::testing::Test {
protected:
    PixelImage Read() {
        PixelImage image;
        // EXPECT rather than ASSERT, because ASSERT returns without a value and cannot be used in
        // a function that returns one.
        EXPECT_TRUE(m_renderer->ReadPixels(image));
        return image;
    }

    std::unique_ptr<SdlRenderer> m_renderer = SdlRenderer::Offscreen(kOutputSize, kOutputSize);
};

TEST_F(SdlRendererTest, DrawsASolidQuadOverTheClearColour) {
    ASSERT_TRUE(m_renderer);
    m_renderer->BeginFrame(kBlue);
    m_renderer->Draw(RectQuad(16, 16, 48, 48, {}, {1, 0, 0, 1}));
    m_renderer->EndFrame();
    const PixelImage image = Read();
    ASSERT_EQ(image.width, kOutputSize);
    EXPECT_EQ(PixelAt(image, 32, 32), (Rgba{255, 0, 0, 255}));
    EXPECT_EQ(PixelAt(image, 4, 4), (Rgba{0, 0, 255, 255}));
}

// Quarters of kCheckerSize: red, green / blue, white. Sampled at their middles, filtering
// cannot blur them.
PixelImage Checker() {
    constexpr int kHalf = kCheckerSize / 2;
    const Rgba quarters[] = {{255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255}, {255, 255, 255, 255}};
    PixelImage image{kCheckerSize, kCheckerSize, {}};
    for (int y = 0; y < kCheckerSize; ++y) {
        for (int x = 0; x < kCheckerSize; ++x) {
            // Integer division picks the quarter: x 12, y 3 gives (3 / 8) * 2 + 12 / 8 = 1, the
            // green one.
            const Rgba& colour = quarters[(y / kHalf) * 2 + x / kHalf];
            image.rgba.insert(image.rgba.end(), colour.begin(), colour.end());
        }
    }
    return image;
}

TEST_F(SdlRendererTest, TexturedQuadsShowTheirPixelsTintedAndTurned) {
    const TextureId texture = m_renderer->CreateTexture(Checker());
    ASSERT_FALSE(texture.IsNull());
    EXPECT_EQ(m_renderer->TextureSize(texture), (Vector2{kCheckerSize, kCheckerSize}));

    m_renderer->BeginFrame(Color::Black());
    // The 16 px texture is drawn at twice its size, so each quarter covers 16 px and has its
    // middle 8 px in from its edges.
    m_renderer->Draw(RectQuad(0, 0, 32, 32, texture));
    QuadDraw turned = RectQuad(32, 0, 64, 32, texture, {1, 1, 1, 1});
    // Half a turn: the page's top-left texel lands bottom-right.
    std::swap(turned.uv[0], turned.uv[2]);
    std::swap(turned.uv[1], turned.uv[3]);
    m_renderer->Draw(turned);
    m_renderer->Draw(RectQuad(0, 32, 32, 64, texture, {1, 1, 1, 0.5f}));
    m_renderer->EndFrame();

    const PixelImage image = Read();
    EXPECT_EQ(PixelAt(image, 8, 8), (Rgba{255, 0, 0, 255}));
    EXPECT_EQ(PixelAt(image, 24, 8), (Rgba{0, 255, 0, 255}));
    EXPECT_EQ(PixelAt(image, 8, 24), (Rgba{0, 0, 255, 255}));
    // The second quad starts at x 32, and after the half turn its red quarter has its middle at
    // (32 + 24, 24).
    EXPECT_EQ(PixelAt(image, 56, 24), (Rgba{255, 0, 0, 255}));
    const Rgba halfRed = PixelAt(image, 8, 40);
    // Red at half alpha over black gives 255 * 0.5 = 127.5; the margin of 2 allows for rounding.
    EXPECT_NEAR(halfRed[0], 128, 2);
    EXPECT_EQ(halfRed[1], 0);
}

TEST_F(SdlRendererTest, ClipsLimitDrawingAndAnEmptyClipDrawsNothing) {
    m_renderer->BeginFrame(Color::Black());
    m_renderer->SetClip(RectInt{0, 0, 32, 64});
    m_renderer->Draw(RectQuad(0, 0, 64, 32, {}, {0, 1, 0, 1}));
    // An empty rectangle is still a clip and lets nothing through; it does not mean that clipping
    // is off.
    m_renderer->SetClip(RectInt{0, 0, 0, 0});
    m_renderer->Draw(RectQuad(0, 32, 64, 64, {}, {0, 1, 0, 1}));
    m_renderer->EndFrame();
    const PixelImage image = Read();
    EXPECT_EQ(PixelAt(image, 16, 16), (Rgba{0, 255, 0, 255}));
    // The first quad reaches x 64, but the clip cuts it at 32.
    EXPECT_EQ(PixelAt(image, 48, 16), (Rgba{0, 0, 0, 255}));
    EXPECT_EQ(PixelAt(image, 16, 48), (Rgba{0, 0, 0, 255}));
}

TEST_F(SdlRendererTest, RenderTargetsStartClearAndDrawLikeTextures) {
    const TextureId target = m_renderer->CreateRenderTarget(16, 16);
    ASSERT_FALSE(target.IsNull());
    m_renderer->BeginFrame(kBlue);
    m_renderer->SetTarget(target);
    m_renderer->Draw(RectQuad(0, 0, 8, 16, {}, {1, 1, 0, 1}));
    // A null target sends drawing back to the output, which must happen before the target can be
    // drawn there as a texture.
    m_renderer->SetTarget({});
    // The 16 px target is stretched to 64 px, so its yellow 8 px strip covers x 0 to 32 on the
    // output.
    m_renderer->Draw(RectQuad(0, 0, 64, 64, target));
    m_renderer->EndFrame();
    const PixelImage image = Read();
    EXPECT_EQ(PixelAt(image, 8, 32), (Rgba{255, 255, 0, 255}));
    // The target's untouched half is transparent, so the clear colour shows through.
    EXPECT_EQ(PixelAt(image, 56, 32), (Rgba{0, 0, 255, 255}));
}

TEST_F(SdlRendererTest, BadTexturesAreRefusedOrSkippedWithoutHarm) {
    CapturingLogSink log;
    EXPECT_TRUE(m_renderer->CreateTexture({}).IsNull());
    // A 2 x 2 image needs 16 bytes and this one has 3, so no texture is made.
    EXPECT_TRUE(m_renderer->CreateTexture({2, 2, {1, 2, 3}}).IsNull());
    // A valid texture that is then destroyed leaves an id that no longer names anything. Drawing
    // with it must leave the clear colour as it was.
    const TextureId gone = m_renderer->CreateTexture({1, 1, {1, 2, 3, 4}});
    m_renderer->DestroyTexture(gone);
    m_renderer->BeginFrame(kBlue);
    m_renderer->Draw(RectQuad(0, 0, 64, 64, gone));
    m_renderer->Draw(RectQuad(0, 0, 64, 64, gone));
    m_renderer->EndFrame();
    EXPECT_EQ(PixelAt(Read(), 32, 32), (Rgba{0, 0, 255, 255}));
    EXPECT_EQ(log.Count(LogSeverity::Warning), 3u);  // two refusals, one warning for both draws
}

TEST(SdlRendererLetterboxTest, TheOutputIsTheCanvasInTheMiddleOfTheBars) {
    const auto renderer = SdlRenderer::Offscreen(300, 200, {.canvasWidth = 1080, .canvasHeight = 1920});
    ASSERT_TRUE(renderer);
    // At full height the width is 200 * 1080 / 1920 = 112.5, rounded to 113. The left bar is (300
    // - 113) / 2 = 93.5, cut to 93.
    EXPECT_EQ(renderer->canvasRect(), (RectInt{93, 0, 113, 200}));
    EXPECT_EQ(renderer->OutputSize(), (Vector2{113, 200}));
    renderer->BeginFrame(kBlue);
    renderer->Draw(RectQuad(0, 0, 1, 1, {}, {1, 0, 0, 1}));
    renderer->EndFrame();
    PixelImage image;
    ASSERT_TRUE(renderer->ReadPixels(image));
    EXPECT_EQ(image.width, 113);
    // The quad drawn at (0, 0) is found at (0, 0) of the picture, so drawing and reading both
    // start at the canvas corner and leave out the bars.
    EXPECT_EQ(PixelAt(image, 0, 0), (Rgba{255, 0, 0, 255}));
}

TEST(LetterboxTest, KeepsTheCanvasRatioCentredInAnyOutput) {
    struct Case {
        int outputWidth, outputHeight;
        RectInt expected;
    };
    const Case cases[] = {
        {540, 960, {0, 0, 540, 960}},      // exact fit: no bars
        {1080, 960, {270, 0, 540, 960}},   // wide: bars left and right
        {540, 1200, {0, 120, 540, 960}},   // tall: bars top and bottom
        {2160, 3840, {0, 0, 2160, 3840}},  // a high-density drawable of the same window
        {1, 1, {0, 0, 1, 1}},              // rounding never overhangs the output
        {0, 960, {0, 0, 0, 960}},
    };
    for (const Case& c : cases) {
        // For 1080 x 960 the width is 960 * 1080 / 1920 = 540, leaving 270 on each side. For 1 x 1
        // the width 0.5625 rounds up to 1.
        EXPECT_EQ(FitLetterbox(c.outputWidth, c.outputHeight, 1080, 1920), c.expected)
            << c.outputWidth << " x " << c.outputHeight;
    }
    // A canvas without a size has no ratio to keep, so the whole output is used.
    EXPECT_EQ(FitLetterbox(800, 600, 0, 0), (RectInt{0, 0, 800, 600}));
}

TEST(PngFileTest, WritesAndReadsBackTheSamePixels) {
    const TempDirectory folder;
    const std::string path = folder.File("round_trip.png").string();
    const PixelImage image{2, 1, {10, 20, 30, 40, 250, 240, 230, 0}};
    ASSERT_TRUE(WritePng(image, path));
    const std::optional<PixelImage> back = LoadPng(path);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->width, 2);
    EXPECT_EQ(back->height, 1);
    // Fully transparent pixels may lose their colour; the alpha must survive.
    EXPECT_EQ(PixelAt(*back, 0, 0), (Rgba{10, 20, 30, 40}));
    EXPECT_EQ(PixelAt(*back, 1, 0)[3], 0);
}

TEST(PngFileTest, BrokenOrMissingFilesGiveAnErrorNamingThem) {
    CapturingLogSink log;
    const TempDirectory folder;
    const std::string broken = folder.File("broken.png").string();
    // The file opens with the PNG signature, so looking at the first bytes is not enough to refuse
    // it; the decoding has to fail.
    WriteBytes(broken, "\x89PNG\r\n\x1a\n not really");
    EXPECT_FALSE(LoadPng(broken));
    EXPECT_TRUE(log.Contains(LogSeverity::Error, broken));
    EXPECT_FALSE(LoadPng("/nonexistent/hv.png"));
    EXPECT_TRUE(log.Contains(LogSeverity::Error, "/nonexistent/hv.png"));
    EXPECT_FALSE(WritePng({}, broken));
    EXPECT_FALSE(WritePng({1, 1, {0, 0, 0, 0}}, "/nonexistent/dir/out.png"));
    // One error for each of the four calls: two failed loads, an empty image and a folder that
    // does not exist.
    EXPECT_EQ(log.Count(LogSeverity::Error), 4u);
}

}  // namespace
}  // namespace engine::test
