/*
 * Tests the settings window, which is created when first shown, opens two web pages and closes by
 * its button or the back key. The fixture replaces the URL opener with a handler that only notes
 * the address, so no browser starts and the tests can compare what was asked for and in which
 * order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PopupTest.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/platform/UrlOpener.h"
#include "engine/ui/RawImage.h"
#include "framework/audio/QirMusicDefine.h"
#include "framework/windows/UIManager.h"
#include "framework/windows/WindowBgMask.h"
#include "game/popups/Panel_Setting.h"

namespace {

using hushvale::Panel_Setting;

class SettingsTest : public popup_test::PopupTest {
protected:
    SettingsTest() {
        // Answers true as if the page had opened. The address is copied into a string because a
        // string_view does not own its characters and the list is read after the call has ended.
        engine::UrlOpener::SetHandler([this](std::string_view url) {
            m_opened.emplace_back(url);
            return true;
        });
    }
    // The handler holds this, so it is replaced with an empty one before the fixture and m_opened
    // are gone.
    ~SettingsTest() override { engine::UrlOpener::SetHandler({}); }

    Panel_Setting& ShowSettings() {
        Panel_Setting* settings = ui().ShowWindow<Panel_Setting>();
        EXPECT_NE(settings, nullptr);
        return *settings;
    }

    std::vector<std::string> m_opened;
};

TEST_F(SettingsTest, MadeOnFirstUseAboveTheMenusBehindABlackMask) {
    // Has to come before ShowSettings, since showing the window creates it and GetWindow would
    // then find it.
    EXPECT_EQ(ui().GetWindow<Panel_Setting>(), nullptr) << "boot does not preload it";
    Panel_Setting& settings = ShowSettings();
    EXPECT_EQ(settings.transform().parent()->gameObject().name(), "TopRoot");
    // The mask is looked for under the window's own transform, so it belongs to this window and is
    // not a shared one elsewhere.
    engine::Transform* mask = settings.transform().Find(framework::WindowBgMask::kObjectName);
    ASSERT_NE(mask, nullptr);
    EXPECT_FLOAT_EQ(mask->gameObject().GetComponent<engine::RawImage>()->color().a, 0.6f);
    EXPECT_FALSE(m_log.Contains(engine::LogSeverity::Error, "Panel_Setting"));
}

TEST_F(SettingsTest, EachPageOpensInTheBrowserAndTheWindowStays) {
    Panel_Setting& settings = ShowSettings();
    Press(settings, "Panel/TermsOfServiceButton");
    RealSeconds(0.1);  // one sound a frame
    Press(settings, "Panel/PrivacyPolicyButton");
    EXPECT_EQ(m_opened, (std::vector<std::string>{std::string(Panel_Setting::kTermsOfServiceUrl),
                                                  std::string(Panel_Setting::kPrivacyPolicyUrl)}));
    EXPECT_TRUE(settings.IsShown());
    // One sound for each press. The frames run between the two presses are what let the second one
    // be counted.
    EXPECT_EQ(SoundsStarted(framework::QirMusicDefine::NormalButton), 2u);
}

TEST_F(SettingsTest, CloseAndTheBackKeyHideIt) {
    Panel_Setting& settings = ShowSettings();
    Press(settings, "Panel/CloseButton");
    EXPECT_FALSE(settings.IsShown());
    EXPECT_EQ(SoundsStarted(framework::QirMusicDefine::CloseWindow), 1u);

    // The same window is shown a second time after being closed by its button, so this also checks
    // that it can be reopened. Frames run on both sides of the key so the window is up before it
    // and the key is handled after it.
    ShowSettings();
    RealSeconds(0.1);
    engine::Input::Of(m_engine).InjectKeyDown(engine::Key::Escape);
    RealSeconds(0.1);
    EXPECT_FALSE(settings.IsShown());
}

}  // namespace
