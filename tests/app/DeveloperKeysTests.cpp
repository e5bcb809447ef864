/*
 * Boots the game off screen and presses F3 and F12 through the input, then reads the results where
 * a player would find them: the overlay's label, the saved PNG and the tip. The renderers are
 * stacked, the metering one over the capturing one over the off-screen SDL one, so the same frames
 * can be counted and saved. The last test checks how screenshots are named and boots nothing.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "app/DiagnosticsOverlay.h"
#include "app/GameApp.h"
#include "app/ScreenshotKey.h"
#include "app/demos/PlayDriver.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/render/FrameCapture.h"
#include "engine/render/MeteredRenderer.h"
#include "engine/render/PngFile.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SdlRenderer.h"
#include "engine/ui/Text.h"
#include "framework/windows/UIManager.h"
#include "game/data/GameSaveController.h"
#include "game/data/LocalizationMgr.h"
#include "game/match/GameLoad.h"
#include "game/match/GameResponse.h"
#include "game/popups/Panel_Tip.h"
#include "support/ScopedEnv.h"
#include "support/TempDirectory.h"

namespace {

namespace fs = std::filesystem;

constexpr double kBootSeconds = 5.0;

// The game booted over an off-screen renderer with the window's F3 and F12, a home folder of
// its own, keys pressed through the engine's input.
class DeveloperKeysTest : public ::testing::Test {
protected:
    DeveloperKeysTest() {
        // Comes before the boot, so that the saves it opens are in memory and not on the disk.
        hushvale::GameSaveController::SetStoreFactory([] { return engine::PreferenceStore::InMemory(); });
        // The overlay reads its counts from m_meter, so the drawing has to go in there. Given
        // m_capture instead, the meter would see no draws.
        m_engine.AddService<engine::RenderSystem>(m_engine, m_meter);
        m_link = hushvale::GameApp::LinkUi(m_engine, nullptr);
        m_overlay = &hushvale::DiagnosticsOverlay::Create(m_engine, &m_meter);
        hushvale::ScreenshotKey::Create(m_engine, m_capture, {});
        auto* boot = m_engine.scene().CreateGameObject("GameLoad").AddComponent<hushvale::GameLoad>();
        // A constructor cannot use ASSERT_ macros, which return a value-less result from the
        // function, so a boot that is too slow is reported here and the test body still runs.
        EXPECT_TRUE(m_driver.RunUntil([boot] { return boot->IsFinished(); }, kBootSeconds));
    }
    // This state is static and outlives the fixture's members, so it is cleared by hand for the
    // next test.
    ~DeveloperKeysTest() override {
        hushvale::GameResponse::ClearAll();
        hushvale::LocalizationMgr::Reset();
    }

    void Key(engine::Key key) { m_driver.PressKey(key); }
    std::string Tip() {
        auto* tip = framework::UIManager::Instance()->GetWindow<hushvale::Panel_Tip>();
        return tip && tip->TipText() ? tip->TipText()->text() : "";
    }

    // The order of these members matters. The folder exists before HOME points to it, each
    // renderer before the one that wraps it, and the engine comes after the renderers, so it is
    // destroyed before them.
    engine::test::TempDirectory m_home;
    engine::test::ScopedEnv m_homeVariable{"HOME", m_home.Path().string()};
    // Given no value, because by the XDG convention a set XDG_CONFIG_HOME wins over the .config
    // folder under HOME and would lead out of the temporary home.
    engine::test::ScopedEnv m_configVariable{"XDG_CONFIG_HOME", std::nullopt};
    engine::CapturingLogSink m_log;
    std::unique_ptr<engine::SdlRenderer> m_screen =
        engine::SdlRenderer::Offscreen(engine::Screen::kDefaultWidth, engine::Screen::kDefaultHeight);
    engine::FrameCapture m_capture{*m_screen};
    engine::MeteredRenderer m_meter{m_capture};
    engine::Engine m_engine;
    hushvale::GameApp::UiLink m_link;
    hushvale::PlayDriver m_driver{m_engine};
    hushvale::DiagnosticsOverlay* m_overlay = nullptr;
};

TEST_F(DeveloperKeysTest, F3ShowsTheFiguresOfTheFramesAndHidesThemAgain) {
    ASSERT_FALSE(m_overlay->shown());
    Key(engine::Key::F3);
    ASSERT_TRUE(m_overlay->shown());
    m_driver.Seconds(hushvale::DiagnosticsOverlay::kRefreshSeconds * 2);
    const std::string reading = m_overlay->Label()->text();
    EXPECT_NE(reading.find("frame "), std::string::npos) << reading;
    EXPECT_NE(reading.find("ms ("), std::string::npos) << "a timed frame: " << reading;
    // The menu's draws and the atlases, counted through the meter, not left unmetered.
    std::smatch counts;
    // The groups are iterators into reading, so that string has to outlive counts. Lines "objects
    // 250", "draw calls 40" and "textures 12 (" would give 250, 40 and 12.
    ASSERT_TRUE(std::regex_search(reading, counts, std::regex(R"(objects (\d+)\ndraw calls (\d+)\ntextures (\d+) \()")))
        << reading;
    EXPECT_GT(std::stoul(counts[1]), 100u);
    EXPECT_GT(std::stoul(counts[2]), 10u);
    EXPECT_GT(std::stoul(counts[3]), 0u);
    Key(engine::Key::F3);
    EXPECT_FALSE(m_overlay->shown());
}

TEST_F(DeveloperKeysTest, F12SavesTheFrameInThePicturesFolderAndSaysWhere) {
    Key(engine::Key::F12);
    m_driver.Seconds(hushvale::PlayDriver::kFrameSeconds * 2);
    const fs::path pictures = m_home.Path() / "Pictures";
    std::vector<fs::path> saved;
    std::error_code error;
    // With the error code a missing folder gives an empty loop instead of an exception, and the
    // size check then reports it.
    for (const auto& entry : fs::directory_iterator(pictures, error)) saved.push_back(entry.path());
    ASSERT_EQ(saved.size(), 1u) << "in " << pictures;
    EXPECT_EQ(saved.front().extension(), ".png");
    EXPECT_TRUE(saved.front().filename().string().starts_with("hushvale-"));
    const std::optional<engine::PixelImage> picture = engine::LoadPng(saved.front().string());
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->width, engine::Screen::kDefaultWidth);
    EXPECT_EQ(Tip(), "Screenshot saved to " + saved.front().string());
}

TEST(ScreenshotName, NeverTakesANameAFileHas) {
    engine::test::TempDirectory folder;
    const std::time_t when = 1800000000;
    const fs::path first = hushvale::ScreenshotKey::FreeName(folder.Path(), when);
    // Both calls get the same folder and time, so only this file on the disk can make the second
    // answer differ.
    engine::test::WriteBytes(first, "taken");
    const fs::path second = hushvale::ScreenshotKey::FreeName(folder.Path(), when);
    EXPECT_NE(second, first);
    EXPECT_EQ(second.parent_path(), folder.Path());
    EXPECT_EQ(second.stem().string(), first.stem().string() + "-2");
}

}  // namespace
