/*
 * Runs the UI demo two ways and checks what ends up on screen. The object tests build the demo in
 * a bare engine over a null renderer, step it until the popup is open, then find objects by scene
 * path and read their components or tap them with injected touches. The screenshot tests go
 * through the command line and GameApp instead, and judge a run by its exit code and by pixels of
 * the PNG it wrote. Localization is static state that outlives an engine, so the fixture resets it
 * before and after each of its tests.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "app/CommandLine.h"
#include "app/GameApp.h"
#include "app/demos/UiDemo.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/PngFile.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/input/Qir_BtnScale.h"
#include "game/data/LocalizationMgr.h"
#include "support/TempDirectory.h"

namespace {

using engine::Vector2;
using hushvale::GameApp;

class UiDemoRun : public ::testing::Test {
protected:
    // Thirty frames of 1/60 s make half a second, by which time the tests expect the popup at full
    // scale. The link is kept in a member so that it lasts as long as the test does.
    void SetUp() override {
        hushvale::LocalizationMgr::Reset();
        m_engine.AddService<engine::RenderSystem>(m_engine, m_renderer);
        m_link = GameApp::LinkUi(m_engine, nullptr);
        hushvale::UiDemo::Create(m_engine.scene());
        Run(30);
    }
    void TearDown() override { hushvale::LocalizationMgr::Reset(); }

    void Run(int frames) {
        for (int i = 0; i < frames; ++i) m_engine.Step(1.0 / 60.0);
    }
    engine::GameObject& Find(const char* path) {
        engine::GameObject* found = m_engine.scene().Find(path);
        EXPECT_NE(found, nullptr) << path;
        return *found;
    }
    // Corners 0 and 2 lie on a diagonal, so their midpoint is the centre. The tests pass it on
    // unchanged as a touch position.
    static Vector2 CentreOf(const engine::GameObject& object) {
        engine::Vector3 corners[4];
        object.GetComponent<engine::RectTransform>()->GetWorldCorners(corners);
        return ((corners[0] + corners[2]) * 0.5f).xy();
    }

    // Members are destroyed from the bottom up: the link first, then the engine, then the renderer
    // its render system was given, and the log last.
    engine::CapturingLogSink m_log;
    engine::NullRenderer m_renderer;
    engine::Engine m_engine;
    GameApp::UiLink m_link;
};

TEST_F(UiDemoRun, ThePopupHasOpenedOverItsMaskWithTheGlassBlurringTheScreen) {
    engine::GameObject& bg = Find("Popup/Bg");
    EXPECT_EQ(bg.transform().localScale(), engine::Vector3::One());
    EXPECT_EQ(bg.GetComponent<engine::CanvasGroup>()->alpha(), 1.0f);
    EXPECT_NEAR(Find("Popup/Mask").GetComponent<engine::Image>()->alpha(), 0.45f, 1e-5f);
    EXPECT_FALSE(Find("Popup/Bg/Glass").GetComponent<engine::RawImage>()->texture().IsNull());
    EXPECT_EQ(m_log.Count(engine::LogSeverity::Error), 0u);
}

TEST_F(UiDemoRun, EveryLanguageLineShowsItsOwnText) {
    const engine::GameObject& languages = Find("DemoCanvas/Languages");
    ASSERT_EQ(languages.transform().childCount(), 13u);
    for (const engine::Transform* row : languages.transform().children()) {
        const std::string& text = row->gameObject().GetComponent<engine::Text>()->text();
        // Both sides have to agree: the English row has "Endless Mode" after its bold part, and
        // the other rows must not. A row without "</b>" starts its search past the end and finds
        // nothing, which would fail the English row.
        EXPECT_EQ(text.find("Endless Mode", text.find("</b>")) == std::string::npos,
                  row->gameObject().name() != "English")
            << text << ": a line that fell back to its key";
    }
}

TEST_F(UiDemoRun, TheMaskTakesTouchesBehindThePopupAndItsButtonTakesItsOwn) {
    int behind = 0;
    int use = 0;
    Find("DemoCanvas/Ready")
        .GetComponent<framework::Qir_BtnScale>()
        ->onClick()
        .Subscribe([&] { ++behind; })
        .Release();
    Find("Popup/Bg/Use")
        .GetComponent<framework::Qir_BtnScale>()
        ->onClick()
        .Subscribe([&] { ++use; })
        .Release();
    engine::Input& input = engine::Input::Of(m_engine);
    // Press and release get a frame each. The tap on Use also proves that injected touches can
    // reach a button, so the zero for Ready means the mask stopped that one.
    for (const char* path : {"DemoCanvas/Ready", "Popup/Bg/Use"}) {
        const Vector2 at = CentreOf(Find(path));
        input.InjectPointerDown(1, at);
        Run(1);
        input.InjectPointerUp(1, at);
        Run(1);
    }
    EXPECT_EQ(behind, 0);
    EXPECT_EQ(use, 1);
}

// The screenshot the demo is checked by: the popup's button in moonlight yellow at full
// strength, the buttons behind it dimmed by the mask.
TEST(UiDemoScreenshot, ThePopupIsBrightAndTheScreenBehindItDimmed) {
    const engine::test::TempDirectory folder;
    const std::string path = folder.File("ui.png").string();
    std::string error;
    const auto line =
        hushvale::CommandLine::Parse({"--headless", "--demo", "ui", "--screenshot", path}, error);
    ASSERT_TRUE(line) << error;
    ASSERT_EQ(GameApp(*line).Run(), 0);
    const auto image = engine::LoadPng(path);
    ASSERT_TRUE(image);
    ASSERT_EQ(image->width, 540);
    const auto pixel = [&image](int x, int y) {
        // Rows follow one another, so in a 540 wide image (200, 775) is pixel 775 * 540 + 200 =
        // 418700. The fourth channel is left out.
        const size_t at = (static_cast<size_t>(y) * image->width + x) * engine::PixelImage::kBytesPerPixel;
        return std::array<int, 3>{image->rgba[at], image->rgba[at + 1], image->rgba[at + 2]};
    };
    EXPECT_EQ(pixel(200, 775), (std::array<int, 3>{0xF2, 0xD1, 0x6B})) << "the Use button's face";
    const auto dimmed = pixel(100, 480);  // the Ready button, behind the mask
    // In whole numbers 242 * 3 / 4 is 181, so red must have lost more than a quarter.
    EXPECT_LT(dimmed[0], 0xF2 * 3 / 4);
    EXPECT_GT(dimmed[0], dimmed[2]) << "still yellow, only darker";
}

TEST(UiDemoScreenshot, AnUnknownDemoIsRefusedBeforeAnythingRuns) {
    std::string error;
    const auto line = hushvale::CommandLine::Parse({"--headless", "--demo", "nothing"}, error);
    ASSERT_TRUE(line);
    // Parsing accepts the unknown name; it is Run that refuses it, with 2 instead of the 0 of a
    // good run.
    EXPECT_EQ(GameApp(*line).Run(), 2);
}

}  // namespace
