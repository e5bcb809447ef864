/*
 * Runs a small UI scene through engine frames and checks which quads reach the screen and which go
 * to off-screen targets. GlassScene builds the canvases, blocks and popup. On each step the UI
 * camera captures what lies under the effect layers, the glass blurs that capture and shows it in
 * its RawImage, and the UI pass draws to the output. The tests on NullRenderer read the recorded
 * draws back through DrawsInto and Has, one test drives GlassBlur by itself, and the last renders
 * in software and reads pixels.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SdlRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "framework/tween/Qir_AWindowComp.h"
#include "framework/uieffects/GlassBlur.h"
#include "framework/uieffects/Qir_UIGlass.h"
#include "framework/uieffects/UICamera.h"

namespace {

using engine::Color;
using engine::RectTransform;
using engine::TextureId;
using engine::Vector2;
using framework::UICamera;

// Stands for a window that belongs on the effect layer, so a glass under it raises no complaint.
// PlainWindow keeps the base class's answer and is the case that gets the error.
class EffectWindow final : public framework::Qir_AWindowComp {
public:
    bool IsOnSpecialEffectLayer() const override { return true; }
};
class PlainWindow final : public framework::Qir_AWindowComp {};

// A UI over a renderer, drawn each frame as the app draws it: the UI camera's pass, then
// the UI's own. The screen is 540 x 960 pixels; canvases use the portrait reference, so
// one canvas unit is half a pixel.
class GlassScene {
public:
    // m_ui is a reference obtained from m_engine, so m_engine has to be declared before it:
    // members are built in declaration order, whatever the order written here.
    explicit GlassScene(engine::Renderer& renderer) : m_ui(engine::UiSystem::Of(m_engine)) {
        m_engine.AddService<engine::RenderSystem>(m_engine, renderer);
        // The callback captures `this`, so the scene must stay at one address while the pass is
        // registered.
        m_uiPass = m_engine.GetService<engine::RenderSystem>()->AddOverlayPass(
            0, [this](engine::Renderer& r) { m_ui.Draw(r); });
        camera = m_engine.scene().CreateGameObject("UICamera").AddComponent<UICamera>();
        base = &Canvas("Base", 0);
    }

    // Nothing here adds a RectTransform, yet the result is dereferenced unchecked: the object must
    // have one by the time both canvas components are on it.
    RectTransform& Canvas(const std::string& name, int order) {
        engine::GameObject& root = m_engine.scene().CreateGameObject(name);
        root.AddComponent<engine::Canvas>()->SetSortingOrder(order);
        root.AddComponent<engine::CanvasScaler>();
        return *root.GetComponent<RectTransform>();
    }
    // A solid block with its lower-left corner at `min`, in canvas units.
    engine::RawImage& Block(RectTransform& parent, Vector2 min, Vector2 size, Color color) {
        RectTransform& rect =
            RectTransform::Ensure(m_engine.scene().CreateGameObject("block", &parent.transform()));
        // Anchors and pivot all at the parent's and the block's lower-left corner make the
        // anchored position equal to `min`. For example, min {540, 0} with size {540, 1920} covers
        // the right half of the screen, pixels 270 to 540 across.
        rect.SetAnchors({0, 0}, {0, 0});
        rect.SetPivot({0, 0});
        rect.SetSizeDelta(size);
        rect.SetAnchoredPosition(min);
        engine::RawImage& block = *rect.gameObject().AddComponent<engine::RawImage>();
        // No texture is set, so the block is recorded as an untextured quad of this colour, which
        // is what IsSolid looks for.
        block.SetColor(color);
        return block;
    }
    // A popup canvas on the effect layer holding a full-screen glass, then `window` on it.
    template <class Window>
    framework::Qir_UIGlass& Popup(int order = UICamera::kDefaultEffectDrawOrder) {
        // The glass component goes on last, when the window above it and the RawImage beside it
        // both exist for it to find. `popup` then names the newest popup canvas, so a second call
        // would replace the first.
        RectTransform& canvas = Canvas("Popup", order);
        canvas.gameObject().AddComponent<Window>();
        RectTransform& glass =
            RectTransform::Ensure(m_engine.scene().CreateGameObject("Glass", &canvas.transform()));
        glass.StretchToParent();
        glass.gameObject().AddComponent<engine::RawImage>();
        popup = &canvas;
        return *glass.gameObject().AddComponent<framework::Qir_UIGlass>();
    }
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) m_engine.Step(1.0 / 60.0);
    }
    engine::Engine& engine() { return m_engine; }

    // These point at objects owned by the engine's scene and are valid only as long as it is.
    // `popup` stays null until Popup has been called.
    UICamera* camera = nullptr;
    RectTransform* base = nullptr;
    RectTransform* popup = nullptr;

private:
    engine::Engine m_engine;
    engine::UiSystem& m_ui;
    // Declared last and so destroyed first, while the engine and the UI system that its callback
    // draws with still exist.
    engine::Connection m_uiPass;
};

// The colours are compared exactly, which works because the tests look for the very constants they
// gave to Block. A quad with a texture never counts, so the glass itself can't be mistaken for a
// block.
bool IsSolid(const engine::RecordedDraw& draw, Color color) {
    return draw.quad.texture.IsNull() && draw.quad.color == color;
}

class FrostedGlass : public ::testing::Test {
protected:
    static constexpr Color kRed{1, 0, 0};
    static constexpr Color kBlue{0, 0, 1};
    static constexpr Color kGreen{0, 1, 0};

    // Must come before `ui`, which is built from a reference to it and has to be destroyed first.
    engine::NullRenderer renderer;
    GlassScene ui{renderer};

    // A null target means the output, so DrawsInto({}) gives what reached the screen. The tests
    // rely on the record holding the latest frame only: a frame that captures nothing has to show
    // no draws into targets.
    std::vector<engine::RecordedDraw> DrawsInto(TextureId target) const {
        std::vector<engine::RecordedDraw> found;
        for (const auto& draw : renderer.draws()) {
            if (draw.target == target) found.push_back(draw);
        }
        return found;
    }
    bool Has(const std::vector<engine::RecordedDraw>& draws, Color color) const {
        return std::any_of(draws.begin(), draws.end(), [color](const auto& d) { return IsSolid(d, color); });
    }
};

TEST_F(FrostedGlass, TheCameraDrawsTheUiUnderTheEffectLayersAndTheGlassShowsItBlurred) {
    // In pixels this is 540 x 480, the lower half of the screen. It lies on the base canvas at
    // order 0, well under the popup.
    ui.Block(*ui.base, {0, 0}, {1080, 960}, kRed);
    framework::Qir_UIGlass& glass = ui.Popup<EffectWindow>();
    ui.Block(*ui.popup, {100, 100}, {200, 200}, kBlue);
    ui.Step();

    // The test never sets this flag itself, so a true value can only come from the glass having
    // asked for the capture.
    EXPECT_TRUE(ui.camera->usePostprocessRT()) << "the glass asks for it";
    const TextureId captured = ui.camera->postprocessTexture();
    ASSERT_FALSE(captured.IsNull());
    EXPECT_EQ(renderer.TextureSize(captured), Vector2(540, 960));
    const auto capture = DrawsInto(captured);
    EXPECT_TRUE(Has(capture, kRed));
    EXPECT_FALSE(Has(capture, kBlue)) << "the popup is not in what it blurs";

    const TextureId blurred = glass.rawImage()->texture();
    ASSERT_FALSE(blurred.IsNull());
    EXPECT_NE(blurred, captured);
    // 540 x 960 becomes 270 x 480 and then 135 x 240.
    EXPECT_EQ(renderer.TextureSize(blurred), Vector2(135, 240)) << "halved twice";
    // The first matching draw ends the test as passed; running out of draws without one is the
    // failure.
    for (const auto& draw : renderer.draws()) {
        if (draw.target.IsNull() && draw.quad.texture == blurred) return;  // the glass reached the screen
    }
    ADD_FAILURE() << "the glass never drew its blur on the output";
}

TEST_F(FrostedGlass, TheGlassShowsTheScreenAreaItCovers) {
    framework::Qir_UIGlass& glass = ui.Popup<EffectWindow>();
    RectTransform& rect = *glass.gameObject().GetComponent<RectTransform>();
    rect.SetAnchors({0, 0}, {0, 0});
    rect.SetPivot({0, 0});
    rect.SetSizeDelta({540, 480});        // canvas units: 270 x 240 pixels
    rect.SetAnchoredPosition({0, 1440});  // the top-left quarter of the screen
    // The rectangle covers 0 to 270 pixels across and the top 240 of 960 pixels down. That gives a
    // width of 270 / 540 = 0.5 and a height of 240 / 960 = 0.25, starting at 0 in both directions
    // because v runs downwards from the top.
    ui.Step(2);
    const engine::UiRect uv = glass.rawImage()->uvRect();
    EXPECT_NEAR(uv.x, 0.0f, 1e-4f);
    EXPECT_NEAR(uv.y, 0.0f, 1e-4f) << "uv starts at the top";
    EXPECT_NEAR(uv.width, 0.5f, 1e-4f);
    EXPECT_NEAR(uv.height, 0.25f, 1e-4f);

    rect.SetAnchoredPosition({-540, -480});  // half off the screen's lower-left corner
    // The rectangle now spans -540 to 0 across and -480 to 0 up, so it meets the screen only at
    // the corner. Clamping brings x to exactly 0 and leaves no width, and the lower edge may reach
    // 1 but not pass it.
    ui.Step(2);
    const engine::UiRect off = glass.rawImage()->uvRect();
    EXPECT_EQ(off.x, 0.0f);
    EXPECT_NEAR(off.width, 0.0f, 1e-4f) << "clamped to the screen, never outside 0..1";
    EXPECT_LE(off.y + off.height, 1.0f);
}

TEST_F(FrostedGlass, NestedWindowsOnTheEffectLayersAreLeftOutAndComeBack) {
    RectTransform& nestedRect =
        RectTransform::Ensure(ui.engine().scene().CreateGameObject("Nested", &ui.base->transform()));
    auto* nested = nestedRect.gameObject().AddComponent<engine::Canvas>();
    // The nested canvas hangs under the base, whose order is 0, but sorts by its own 450. Its
    // green must be missing from the capture, so the sorting order decides what is left out and
    // not the parent.
    nested->SetOverrideSorting(true);
    nested->SetSortingOrder(450);
    ui.Block(nestedRect, {0, 0}, {50, 50}, kGreen);
    ui.Block(*ui.base, {0, 0}, {50, 50}, kRed);
    ui.Popup<EffectWindow>();
    ui.Step();
    const auto capture = DrawsInto(ui.camera->postprocessTexture());
    EXPECT_TRUE(Has(capture, kRed));
    EXPECT_FALSE(Has(capture, kGreen));
    // Leaving a canvas out of the capture must not last beyond it: the canvas ends the frame
    // enabled and is still drawn in the UI's own pass.
    EXPECT_TRUE(nested->enabled());
    EXPECT_TRUE(Has(DrawsInto({}), kGreen)) << "it still draws on the screen";
}

// The capture and the blur are the glass frame's whole extra cost: they are made again only
// when what lies under the effect layers is drawn differently, and the popup over them may
// change freely meanwhile.
TEST_F(FrostedGlass, TheCaptureAndTheBlurAreRedoneOnlyWhenWhatIsBehindChanges) {
    engine::RawImage& behind = ui.Block(*ui.base, {0, 0}, {1080, 960}, kRed);
    framework::Qir_UIGlass& glass = ui.Popup<EffectWindow>();
    engine::RawImage& onPopup = ui.Block(*ui.popup, {100, 100}, {200, 200}, kBlue);
    ui.Step();
    const TextureId blurred = glass.rawImage()->texture();
    // Counts the draws into any off-screen target, capture and blur together. Zero therefore means
    // that neither was redone in the latest frame.
    auto drawsIntoTargets = [this] {
        return std::count_if(renderer.draws().begin(), renderer.draws().end(),
                             [](const auto& draw) { return !draw.target.IsNull(); });
    };
    ASSERT_GT(drawsIntoTargets(), 0);

    // A change on the popup itself alters the screen but not the backdrop, so the glass has to
    // keep the very same blurred texture.
    onPopup.SetColor(kGreen);
    ui.Step();
    EXPECT_EQ(drawsIntoTargets(), 0) << "the same picture behind the glass";
    EXPECT_EQ(glass.rawImage()->texture(), blurred);
    EXPECT_TRUE(Has(DrawsInto({}), kGreen));

    behind.SetColor(kBlue);
    ui.Step();
    EXPECT_TRUE(Has(DrawsInto(ui.camera->postprocessTexture()), kBlue));
    // Only one block lies behind the glass, so the capture alone accounts for one draw. A count
    // above one needs blur passes too.
    EXPECT_GT(drawsIntoTargets(), 1) << "captured and blurred again";
    EXPECT_FALSE(glass.rawImage()->texture().IsNull());
}

TEST_F(FrostedGlass, WithNoOneListeningOrPostProcessingOffNothingIsCaptured) {
    ui.Block(*ui.base, {0, 0}, {50, 50}, kRed);
    // The flag alone is not enough. With no glass in the scene nobody takes the texture, and the
    // camera skips the capture.
    ui.camera->SetUsePostprocessRT(true);
    ui.Step();
    EXPECT_TRUE(ui.camera->postprocessTexture().IsNull()) << "no listener: no work";

    ui.Popup<EffectWindow>();
    ui.Step();
    EXPECT_FALSE(ui.camera->postprocessTexture().IsNull());
    // The texture is checked before the next step, so it has to be withdrawn by the setter itself
    // and not at the next frame. The step after that shows that the glass doesn't bring the
    // capture back.
    ui.camera->SetUsePostprocessRT(false);
    EXPECT_TRUE(ui.camera->postprocessTexture().IsNull()) << "turning it off withdraws the texture";
    ui.Step();
    size_t intoTargets = 0;
    for (const auto& draw : renderer.draws()) intoTargets += !draw.target.IsNull();
    EXPECT_EQ(intoTargets, 0u);
}

TEST_F(FrostedGlass, TheBlurDrawsOnlyIntoItsOwnTargets) {
    framework::GlassBlur blur;
    const TextureId source = renderer.CreateRenderTarget(540, 960);
    // Starts a frame by hand, since this test never steps the scene and calls the blur directly.
    renderer.BeginFrame(Color::Black());
    const TextureId result = blur.Apply(renderer, source, {540, 960});
    ASSERT_FALSE(result.IsNull());
    EXPECT_EQ(blur.blurredSize(), Vector2(135, 240));
    // Collects distinct target ids, so a target drawn into several times counts once. The four are
    // 270 x 480, 135 x 240 and the pair that the blur swaps between.
    std::set<uint32_t> targets;
    for (const auto& draw : renderer.draws()) {
        ASSERT_FALSE(draw.target.IsNull()) << "never onto the output";
        targets.insert(draw.target.value);
    }
    EXPECT_EQ(targets.size(), 4u) << "two halvings, then ping and pong";
    // Taken after the first Apply, so it includes the source and the four blur targets. A second
    // Apply of the same size must add none, and Release must give back exactly those four, leaving
    // the source alone.
    const size_t live = renderer.liveTextureCount();
    blur.Apply(renderer, source, {540, 960});
    EXPECT_EQ(renderer.liveTextureCount(), live) << "targets are kept between frames";
    blur.Release();
    EXPECT_EQ(renderer.liveTextureCount(), live - 4);
    // A null source or an empty size gives a null texture. Both calls come after Release, so no
    // earlier result is there to be returned.
    EXPECT_TRUE(blur.Apply(renderer, {}, {540, 960}).IsNull());
    EXPECT_TRUE(blur.Apply(renderer, source, {0, 0}).IsNull());
}

TEST(FrostedGlassWindow, AGlassOutsideAnEffectWindowSaysSoOnceAndWorksOn) {
    engine::NullRenderer renderer;
    // Created before the scene so that it also catches anything logged while the scene is being
    // built.
    engine::CapturingLogSink log;
    GlassScene ui(renderer);
    framework::Qir_UIGlass& glass = ui.Popup<PlainWindow>(UICamera::kDefaultEffectDrawOrder);
    // Three frames but a single error: the complaint must not repeat each frame. The glass still
    // ends up with a texture, so a wrong window type is reported without switching the effect off.
    ui.Step(3);
    EXPECT_EQ(log.Count(engine::LogSeverity::Error), 1u);
    EXPECT_TRUE(log.Contains(engine::LogSeverity::Error,
                             "UIFrostedGlass: windowType is not UIWindowType.SpecialEffect"));
    EXPECT_TRUE(log.Contains("window = PlainWindow"));
    EXPECT_FALSE(glass.rawImage()->texture().IsNull());

    // Clearing the log makes sure that the next match comes from the loose glass, which has no
    // window component above it.
    log.Clear();
    RectTransform& loose = ui.Canvas("Loose", 500);
    loose.gameObject().AddComponent<engine::RawImage>();
    loose.gameObject().AddComponent<framework::Qir_UIGlass>();
    ui.Step();
    EXPECT_TRUE(log.Contains(engine::LogSeverity::Error, "UIFrostedGlass: can't find BaseWindow!"));
}

// Renders for real, in software: a hard black and white edge under the glass must come
// out as a ramp of greys, and the popup's own red must not bleed into the backdrop.
TEST(FrostedGlassPixels, TheBackdropIsABlurOfWhatLiesUnder) {
    auto renderer = engine::SdlRenderer::Offscreen(540, 960);
    ASSERT_NE(renderer, nullptr);
    GlassScene ui(*renderer);
    // Two full-height halves meet at canvas x = 540, which is pixel column 270.
    ui.Block(*ui.base, {0, 0}, {540, 1920}, Color::White());
    ui.Block(*ui.base, {540, 0}, {540, 1920}, Color::Black());
    ui.Popup<EffectWindow>();
    // Canvas y grows upwards and image rows grow downwards, so 1800 to 1920 becomes the top 60
    // pixel rows. Row 10 below is inside the bar and row 200 is well clear of it.
    ui.Block(*ui.popup, {0, 1800}, {1080, 120}, {1, 0, 0});  // a red bar across the top
    ui.Step(3);
    engine::PixelImage image;
    ASSERT_TRUE(renderer->ReadPixels(image));
    const auto red = [&image](int x, int y) {
        // Four bytes a pixel, row by row, with red at offset 0 and green at offset 1. Widening y
        // first keeps the multiplication in size_t.
        return image.rgba[(static_cast<size_t>(y) * image.width + x) * 4];
    };
    const auto green = [&image](int x, int y) {
        return image.rgba[(static_cast<size_t>(y) * image.width + x) * 4 + 1];
    };
    const int row = 480;
    EXPECT_GT(green(40, row), 230) << "far left: white";
    EXPECT_LT(green(500, row), 25) << "far right: black";
    // Looks 70 columns to either side of the edge and counts the values from 41 to 214. An
    // unblurred edge would go straight from 255 to 0 and score nothing.
    int greys = 0;
    for (int x = 200; x < 340; ++x) greys += green(x, row) > 40 && green(x, row) < 215;
    EXPECT_GE(greys, 12) << "the edge at x = 270 is spread over many pixels";
    EXPECT_EQ(red(270, 10), 255) << "the popup draws over its glass";
    EXPECT_EQ(green(270, 10), 0);
    // White, black and their greys have equal red and green. Red leaking in from the bar would
    // raise only the red.
    EXPECT_EQ(red(500, 200), green(500, 200)) << "no red in the backdrop below the bar";
}

}  // namespace
