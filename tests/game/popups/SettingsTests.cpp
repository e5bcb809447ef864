/*
 * Checks the settings window in a booted run: where it sits, what its two legal pages open, and
 * how it closes. The fixture catches the addresses given to the system's opener in m_opened, and
 * one test swaps in a handler that refuses, to reach the tip shown instead. Sounds are counted as
 * well, so a press is checked by what is heard as well as by what is shown.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "PopupTest.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/platform/UrlOpener.h"
#include "engine/ui/RawImage.h"
#include "framework/audio/QirMusicDefine.h"
#include "framework/windows/UIManager.h"
#include "framework/windows/WindowBgMask.h"
#include "engine/ui/Text.h"
#include "game/popups/Panel_Setting.h"
#include "game/popups/Panel_Tip.h"

namespace {

using hushvale::Panel_Setting;

class SettingsTest : public popup_test::PopupTest {
protected:
    SettingsTest() {
        // The view is copied into a string because the tests read the address after the call has
        // returned. The destructor clears the handler, which would otherwise keep pointing at a
        // destroyed fixture.
        engine::UrlOpener::SetHandler([this](std::string_view url) {
            m_opened.emplace_back(url);
            return true;
        });
    }
    ~SettingsTest() override { engine::UrlOpener::SetHandler({}); }

    Panel_Setting& ShowSettings() {
        Panel_Setting* settings = ui().ShowWindow<Panel_Setting>();
        EXPECT_NE(settings, nullptr);
        return *settings;
    }

    std::vector<std::string> m_opened;
};

TEST_F(SettingsTest, MadeOnFirstUseAboveTheMenusBehindABlackMask) {
    // Must come before ShowSettings, which makes the window.
    EXPECT_EQ(ui().GetWindow<Panel_Setting>(), nullptr) << "boot does not preload it";
    Panel_Setting& settings = ShowSettings();
    EXPECT_EQ(settings.transform().parent()->gameObject().name(), "TopRoot");
    engine::Transform* mask = settings.transform().Find(framework::WindowBgMask::kObjectName);
    ASSERT_NE(mask, nullptr);
    // Checks the mask's alpha alone: 0.6 dims the menus behind without hiding them.
    EXPECT_FLOAT_EQ(mask->gameObject().GetComponent<engine::RawImage>()->color().a, 0.6f);
    EXPECT_FALSE(m_log.Contains(engine::LogSeverity::Error, "Panel_Setting"));
}

TEST_F(SettingsTest, EachPageOpensTheTextTheGameShipsAndTheWindowStays) {
    Panel_Setting& settings = ShowSettings();
    Press(settings, "Panel/TermsOfServiceButton");
    RealSeconds(0.1);  // one sound a frame
    Press(settings, "Panel/PrivacyPolicyButton");
    ASSERT_EQ(m_opened.size(), 2u);
    // Pairs the addresses with the files in the order of the presses, terms first and privacy
    // second.
    for (const auto& [url, file] : {std::pair{m_opened[0], "/Legal/TermsOfService.txt"},
                                    std::pair{m_opened[1], "/Legal/PrivacyPolicy.txt"}}) {
        EXPECT_EQ(url.rfind("file:///", 0), 0u) << url;
        EXPECT_TRUE(url.ends_with(file)) << url;
        std::ifstream text(url.substr(std::string_view("file://").size()));
        const std::string content((std::istreambuf_iterator<char>(text)), std::istreambuf_iterator<char>());
        // A file that could not be opened reads as empty text and fails here, so this also proves
        // that the address leads to a real file.
        EXPECT_NE(content.find("collects nothing and sends nothing"), std::string::npos) << url;
    }
    EXPECT_TRUE(settings.IsShown());
    EXPECT_EQ(SoundsStarted(framework::QirMusicDefine::NormalButton), 2u);
}

TEST_F(SettingsTest, WithoutAnOpenerTheTipShowsWhereTheTextIs) {
    // Takes the place of the fixture's handler for this test, so nothing is added to m_opened.
    engine::UrlOpener::SetHandler([](std::string_view) { return false; });
    Panel_Setting& settings = ShowSettings();
    Press(settings, "Panel/PrivacyPolicyButton");
    auto* tip = ui().GetWindow<hushvale::Panel_Tip>();
    ASSERT_TRUE(tip && tip->IsTipRunning());
    // Only the end of the path is compared, because the folder before it depends on where the
    // game's files lie.
    EXPECT_TRUE(tip->TipText()->text().ends_with("/Legal/PrivacyPolicy.txt")) << tip->TipText()->text();
    EXPECT_TRUE(settings.IsShown());
}

TEST_F(SettingsTest, CloseAndTheBackKeyHideIt) {
    Panel_Setting& settings = ShowSettings();
    Press(settings, "Panel/CloseButton");
    EXPECT_FALSE(settings.IsShown());
    // Counted before the window is opened again, so the one sound belongs to the close button.
    EXPECT_EQ(SoundsStarted(framework::QirMusicDefine::CloseWindow), 1u);

    ShowSettings();
    RealSeconds(0.1);
    // The key goes in as raw input, so time has to run afterwards for the game to read it and hide
    // the window.
    engine::Input::Of(m_engine).InjectKeyDown(engine::Key::Escape);
    RealSeconds(0.1);
    EXPECT_FALSE(settings.IsShown());
}

}  // namespace
