/*
 * Draws the main windows with a software renderer, writes each picture to a file and checks that a
 * known colour covers a minimum share of it. The fixture adds what the plain menu fixture lacks: a
 * font rasterizer and an overlay pass that draws the UI into the offscreen picture. Each test
 * brings up its window, lets time pass so that frames are drawn, then writes the picture and reads
 * the same pixels again for the share.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "MenuTest.h"
#include "engine/core/Connection.h"
#include "engine/core/Screen.h"
#include "engine/render/PngFile.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/SdlTextRasterizer.h"
#include "engine/ui/UiSystem.h"
#include "framework/util/FontFallbackRasterizer.h"
#include "game/data/GameData.h"
#include "game/data/LocalizationText.h"
#include "game/match/GameResponse.h"
#include "game/match/ManGameResult.h"
#include "game/menus/Panel_Finish.h"
#include "game/menus/Panel_Main.h"
#include "game/menus/Panel_Match.h"
#include "game/services/AdMgr.h"

namespace menus_test {
namespace {

// Made on first use and kept until the program ends, so all the tests draw on one renderer and
// none of them outlives it.
engine::SdlRenderer& OffscreenRenderer() {
    static const std::unique_ptr<engine::SdlRenderer> renderer =
        engine::SdlRenderer::Offscreen(engine::Screen::kDefaultWidth, engine::Screen::kDefaultHeight);
    return *renderer;
}

// The screens drawn for real, in software, and written as pictures to look at: into
// $HV_SCREENSHOT_DIR when it is set, else the test's temporary folder.
class MenuScreenshotTest : public MenuTest {
protected:
    // The base is built first and takes the renderer by reference; the glyphs come next, because
    // the fallback fonts wrap them.
    MenuScreenshotTest() : MenuTest(OffscreenRenderer()), m_glyphs(OffscreenRenderer()), m_fonts(m_glyphs) {
        engine::UiSystem& ui = engine::UiSystem::Of(m_engine);
        ui.SetTextRasterizer(&m_fonts);
        hushvale::LocalizationText::ApplyLanguage(ui);
        auto* render = m_engine.GetService<engine::RenderSystem>();
        render->SetTextRasterizer(&m_fonts);
        // The UI system is not drawn by itself here: this pass draws it, for as long as the
        // connection is held.
        m_drawing = render->AddOverlayPass(0, [&ui](engine::Renderer& renderer) { ui.Draw(renderer); });
    }

    // Shares of the picture's pixels close to a colour of the palette.
    double ShareOf(int r, int g, int b) {
        engine::PixelImage image;
        EXPECT_TRUE(OffscreenRenderer().ReadPixels(image));
        size_t near = 0;
        const size_t pixels = static_cast<size_t>(image.width) * static_cast<size_t>(image.height);
        for (size_t i = 0; i < pixels; ++i) {
            const unsigned char* p = &image.rgba[i * 4];
            // Each channel may be up to 23 off, so a red of 58 accepts 35 to 81. The comparison
            // adds 1 or 0 to the count, and alpha is ignored.
            near += std::abs(p[0] - r) < 24 && std::abs(p[1] - g) < 24 && std::abs(p[2] - b) < 24;
        }
        return static_cast<double>(near) / static_cast<double>(pixels);
    }
    void Write(const std::string& name) {
        const char* folder = std::getenv("HV_SCREENSHOT_DIR");
        // TempDir already ends with a separator, while the folder from the environment gets one
        // added.
        const std::string path = (folder ? std::string(folder) + "/" : ::testing::TempDir()) + name;
        engine::PixelImage image;
        ASSERT_TRUE(OffscreenRenderer().ReadPixels(image));
        EXPECT_TRUE(engine::WritePng(image, path)) << path;
    }

    // The order matters: m_fonts refers to m_glyphs and must be built after it.
    engine::SdlTextRasterizer m_glyphs;
    framework::FontFallbackRasterizer m_fonts;
    engine::Connection m_drawing;
};

constexpr int kMoonlight[] = {0xF2, 0xD1, 0x6B};
constexpr int kCardPanel[] = {0x3A, 0x41, 0x80};

TEST_F(MenuScreenshotTest, TheMainMenu) {
    Show<hushvale::Panel_Main>();
    Seconds(1.0);
    Write("main_menu.png");
    EXPECT_GT(ShareOf(kMoonlight[0], kMoonlight[1], kMoonlight[2]), 0.02) << "the endless button";
    EXPECT_GT(ShareOf(kCardPanel[0], kCardPanel[1], kCardPanel[2]), 0.02) << "the look cards";
}

TEST_F(MenuScreenshotTest, TheGhostSideOfTheMainMenu) {
    save().isGhostModeUnLock = true;
    Show<hushvale::Panel_Main>();
    ui().GetWindow<hushvale::Panel_Main>()->OnClickStartGhostModeBtn();
    Seconds(1.0);
    Write("main_menu_ghost.png");
    EXPECT_GT(ShareOf(kCardPanel[0], kCardPanel[1], kCardPanel[2]), 0.01);
}

TEST_F(MenuScreenshotTest, TheLobbyHalfFilled) {
    Show<hushvale::Panel_Match>();
    ui().GetWindow<hushvale::Panel_Match>()->OnClickReady();
    // At gaps of 1 or 2 s the five opponents cannot all be in after 4 s, so the picture has filled
    // and empty cards.
    Seconds(4.0);
    Write("lobby.png");
    EXPECT_GT(ShareOf(kCardPanel[0], kCardPanel[1], kCardPanel[2]), 0.05) << "the cards";
}

TEST_F(MenuScreenshotTest, TheFinishScreen) {
    save().TotalExperience = 650;
    save().CalculateExp();
    // No match runs here, so the test supplies the result itself, opens the window and only then
    // announces the end.
    hushvale::GameResponse::OnCalculateAward_Man.Raise(
        hushvale::ManGameResult{.coin = 2400, .outputDamage = 300, .takeDamage = 44444, .earnSpecial = 40});
    Show<hushvale::Panel_Finish>();
    hushvale::GameResponse::OnGameOver.Raise(true);
    Seconds(0.5);
    Write("finish.png");
    EXPECT_GT(ShareOf(kMoonlight[0], kMoonlight[1], kMoonlight[2]), 0.02) << "the triple button";
}

TEST_F(MenuScreenshotTest, TheAdvertisement) {
    hushvale::AdMgr::ShowRewardVideo({});
    // The advertisement is still up after a second; it closes by itself only when its countdown is
    // over.
    Seconds(1.0);
    Write("advertisement.png");
    EXPECT_GT(ShareOf(0x9B, 0x6B, 0xFF), 0.01) << "the play mark";
}

}  // namespace
}  // namespace menus_test
