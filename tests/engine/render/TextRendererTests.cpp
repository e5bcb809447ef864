/*
 * Follows a text label from its component through the render system to the quads that reach the
 * renderer. The fixture's tests place labels with AddText, draw a frame and inspect the recorded
 * draws. A fake rasterizer with simple arithmetic for its sizes makes the expected pixels
 * computable by hand and can tell which text a texture holds. It takes part only once a test
 * passes it to SetTextRasterizer. The last test runs the same path with real glyphs and reads the
 * picture back.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "RenderTestScene.h"
#include "engine/core/Scene.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/SdlTextRasterizer.h"
#include "engine/render/TextRasterizer.h"
#include "engine/render/TextRenderer.h"

namespace engine::test {
namespace {

constexpr float kTolerance = 1e-3f;  // px
// The comparison is with the whole text, so a longer text containing these bytes would still get a
// run.
constexpr const char* kUndrawable = "\xEF\xBF\xBD";

// Glyphs half as wide as they are high; one texture per text and size, as a cache would.
// It cannot draw kUndrawable.
class HalfWidthRasterizer final : public TextRasterizer {
public:
    explicit HalfWidthRasterizer(Renderer& renderer) : m_renderer(renderer) {}

    TextRun Rasterize(std::string_view utf8, const TextStyle& style) override {
        // Recorded before the refusal below, so a request that yields no run is listed too.
        sizes.push_back(style.pixelSize);
        if (utf8 == kUndrawable) return {};
        const Vector2 size = Measure(utf8, style);
        const std::string key = std::string(utf8) + "/" + std::to_string(style.pixelSize);
        // Inserts an empty run only when the key is new; a repeat finds the old entry and gets the
        // same texture. The key holds text and size, as in "+5/30", so other style fields make no
        // difference here.
        auto [run, made] = m_runs.try_emplace(key);
        if (made) {
            run->second = {m_renderer.CreateRenderTarget(int(size.x), int(size.y)), int(size.x), int(size.y)};
            // Lets a test go from the texture in a recorded quad back to the text it stands for.
            texts[run->second.texture.value] = std::string(utf8);
        }
        return run->second;
    }
    // Width counts bytes, not characters, which is the same for ASCII: "+5" at 30 px is 2 * 30 / 2
    // = 30 wide and 30 high. The division is on integers and drops a half pixel.
    Vector2 Measure(std::string_view utf8, const TextStyle& style) override {
        return {float(utf8.size() * style.pixelSize / 2), float(style.pixelSize)};
    }
    int LineHeight(const TextStyle& style) override { return style.pixelSize; }

    // One entry for each Rasterize call, in order, so back() is the size asked for last.
    std::vector<int> sizes;
    std::map<uint32_t, std::string> texts;

private:
    Renderer& m_renderer;
    std::map<std::string, TextRun> m_runs;
};

class TextRendererTest : public RenderSceneTest {
protected:
    // The position is local to the parent; a null parent puts the label at the root of the scene.
    TextRenderer& AddText(const std::string& text, Vector2 at, Transform* parent = nullptr) {
        auto* label = m_engine.scene().CreateGameObject("label", parent).AddComponent<TextRenderer>();
        label->SetText(text);
        label->transform().SetLocalPosition(Vector3(at));
        return *label;
    }
    // Corners 0 and 2: top-left and bottom-right, in output pixels.
    static void ExpectBox(const QuadDraw& quad, Vector2 topLeft, Vector2 bottomRight) {
        // For an upright rectangle two opposite corners fix the other two.
        EXPECT_NEAR(quad.corners[0].x, topLeft.x, kTolerance);
        EXPECT_NEAR(quad.corners[0].y, topLeft.y, kTolerance);
        EXPECT_NEAR(quad.corners[2].x, bottomRight.x, kTolerance);
        EXPECT_NEAR(quad.corners[2].y, bottomRight.y, kTolerance);
    }

    // Base class members are built first, so m_renderer already exists when it is handed over
    // here.
    HalfWidthRasterizer m_glyphs{m_renderer};
};

TEST_F(TextRendererTest, WithoutARasterizerNothingIsDrawnButTheTextIsKept) {
    AddSprite("coin", 0);
    TextRenderer& label = AddText("+5", {1, 0});
    // The sprite must still come out: a missing rasterizer silences the labels, not the frame.
    EXPECT_EQ(DrawFrame(), (std::vector<std::string>{"coin"}));
    EXPECT_EQ(label.text(), "+5");
}

TEST_F(TextRendererTest, ALineSitsOnItsOriginByItsAlignmentAtTheCamerasScale) {
    m_system.SetTextRasterizer(&m_glyphs);
    TextRenderer& label = AddText("+5", {1, 0});  // (370, 480) px on the output
    label.SetFontSize(0.3f);                      // 30 px: a 30 x 30 run
    struct Case {
        TextAlignment alignment;
        float left;  // px
    };
    // The origin is at x = 370 and the run is 30 wide, so the left edge is 370, 370 - 15 = 355 or
    // 370 - 30 = 340. Vertically the run is centred on 480, from 465 to 495, whatever the
    // alignment.
    const Case cases[] = {
        {TextAlignment::Left, 370}, {TextAlignment::Center, 355}, {TextAlignment::Right, 340}};
    for (const Case& c : cases) {
        // The same label is changed between frames, so a new alignment must take effect at the
        // next draw.
        label.SetAlignment(c.alignment);
        DrawFrame();
        ASSERT_EQ(m_renderer.draws().size(), 1u);
        const QuadDraw& quad = m_renderer.draws()[0].quad;
        EXPECT_EQ(m_glyphs.texts[quad.texture.value], "+5");
        ExpectBox(quad, {c.left, 465}, {c.left + 30, 495});
    }
    EXPECT_EQ(m_glyphs.sizes.back(), 30);
}

TEST_F(TextRendererTest, ItSortsWithTheSpritesAndTakesItsColour) {
    m_system.SetTextRasterizer(&m_glyphs);
    // The objects are created out of sorting order, so drawing them in order of creation would
    // fail.
    AddSprite("above", 10);
    TextRenderer& label = AddText("Lv.3", {0, 0});
    label.SetSortingOrder(5);
    const Color pale{0.9f, 0.9f, 1.0f, 0.8f};
    label.SetColor(pale);
    AddSprite("below", 0);
    // The run's texture is no sprite's: it reads "?".
    EXPECT_EQ(DrawFrame(), (std::vector<std::string>{"below", "?", "above"}));
    EXPECT_EQ(m_renderer.draws()[1].quad.color, pale);
}

// A label growing with its icon keeps one rasterized run; the scale stretches the quad.
TEST_F(TextRendererTest, TheObjectsScaleStretchesTheQuadNotTheRun) {
    m_system.SetTextRasterizer(&m_glyphs);
    GameObject& icon = m_engine.scene().CreateGameObject("icon");
    icon.transform().SetLocalScale({0.5f, 0.5f, 1});
    AddText("+5", {0, 0}, &icon.transform()).SetFontSize(0.4f);
    DrawFrame();
    ASSERT_EQ(m_renderer.draws().size(), 1u);
    // The font size alone sets the run: 0.4 units at 100 px a unit is 40. The icon's scale of 0.5
    // then shrinks the 40 x 40 run to a 20 x 20 quad around (270, 480).
    EXPECT_EQ(m_glyphs.sizes.back(), 40);
    ExpectBox(m_renderer.draws()[0].quad, {260, 470}, {280, 490});
}

TEST_F(TextRendererTest, TextsWithNothingToShowDrawNothing) {
    m_system.SetTextRasterizer(&m_glyphs);
    // Each label has its own reason to stay away: no text, zero alpha, zero size, disabled, or no
    // run. One that slips through makes the list non-empty.
    AddText("", {0, 0});
    AddText("+5", {0, 0}).SetColor({1, 1, 1, 0});
    AddText("+5", {0, 0}).SetFontSize(0.0f);
    AddText("+5", {0, 0}).SetEnabled(false);
    // A run the rasterizer could not make must not come out as a solid box.
    AddText(kUndrawable, {0, 0});
    EXPECT_TRUE(DrawFrame().empty());
}

TEST(TextRendererSdlTest, RealGlyphsReachTheOffscreenPicture) {
    const auto renderer = SdlRenderer::Offscreen(200, 100);
    ASSERT_TRUE(renderer);
    SdlTextRasterizer glyphs(*renderer);
    if (glyphs.FontFile(FontFace::Latin).empty()) GTEST_SKIP() << "Noto Sans is not installed";
    {
        // The engine lives in an inner scope because its render system refers to the renderer and
        // the rasterizer, which must outlast it. The picture stays readable afterwards.
        Engine engine;
        RenderSystem& system = engine.AddService<RenderSystem>(engine, *renderer);
        system.SetTextRasterizer(&glyphs);
        auto* camera = engine.scene().CreateGameObject("Camera").AddComponent<Camera>();
        camera->SetOrthographicSize(0.5f);  // 100 px a unit
        camera->SetBackgroundColor(Color::Black());
        auto* label = engine.scene().CreateGameObject("label").AddComponent<TextRenderer>();
        label->SetText("+5");
        label->SetFontSize(0.4f);
        engine.Step(1.0 / 60.0);
    }
    PixelImage picture;
    ASSERT_TRUE(renderer->ReadPixels(picture));
    int inked = 0;
    // Counts a pixel by its red byte and only above half brightness, so the faint edges of
    // smoothed glyphs are left out.
    for (size_t i = 0; i < picture.rgba.size(); i += PixelImage::kBytesPerPixel)
        inked += picture.rgba[i] > 128;
    // White glyphs 40 px high in the middle of a black picture.
    EXPECT_GT(inked, 100);
    // A solid 40 x 60 box would give 2400 and fail, so the upper bound tells glyphs from a filled
    // quad.
    EXPECT_LT(inked, 40 * 60);
}

}  // namespace
}  // namespace engine::test
