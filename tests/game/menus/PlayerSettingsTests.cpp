#include <gtest/gtest.h>

#include <filesystem>
#include <cmath>
#include <functional>
#include <ostream>
#include <string>

#include "app/GameApp.h"
#include "app/demos/PlayDriver.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/WindowControl.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "framework/windows/UIManager.h"
#include "game/data/GameSaveController.h"
#include "game/data/LocalizationMgr.h"
#include "game/data/LocalizationText.h"
#include "game/match/GameLoad.h"
#include "game/menus/Panel_Main.h"
#include "game/popups/Panel_Setting.h"
#include "game/popups/PlayerSettings.h"
#include "support/BootedSession.h"
#include "support/TempDirectory.h"

namespace menus_test {
namespace {

using hushvale::LanguageName;
using hushvale::LocalizationMgr;
using hushvale::PlayerSettings;

constexpr double kFrameSeconds = 0.1;
constexpr double kBootSeconds = 5.0;
constexpr float kTolerance = 1e-4f;

// One run of the game from its boot over a preference store in a file, the settings window
// pressed through the engine's input: a second run over the same file is the game restarted.
class BootedRun {
public:
    explicit BootedRun(const std::filesystem::path& store)
        : m_game([store] { return engine::PreferenceStore(store); }) {
        hushvale::GameLoad* boot = m_game.m_boot;
        EXPECT_TRUE(m_driver.RunUntil([boot] { return boot->IsFinished(); }, kBootSeconds));
    }
    BootedRun(const BootedRun&) = delete;
    BootedRun& operator=(const BootedRun&) = delete;

    engine::Engine& engine() { return m_engine; }
    framework::UIManager& ui() { return *framework::UIManager::Instance(); }
    void OpenSettings() {
        ASSERT_TRUE(m_driver.ClickUi("Panel_Main/Safe/SettingBtn"));
        m_driver.Seconds(kFrameSeconds);
        ASSERT_TRUE(ui().IsWindowShown<hushvale::Panel_Setting>());
    }
    // A button, pressed as a finger would.
    void Click(const std::string& path) {
        ASSERT_TRUE(m_driver.ClickUi(path)) << path;
        m_driver.Seconds(kFrameSeconds);
    }
    // A row's button.
    void Press(const std::string& path) { Click("Panel_Setting/Panel/Options/" + path); }
    void Step() { m_driver.Seconds(kFrameSeconds); }
    void Key(engine::Key key) {
        m_driver.PressKey(key);
        m_driver.Seconds(kFrameSeconds);
    }
    // The text at the path, or whether the object there is shown.
    std::string Shown(const std::string& path) {
        engine::GameObject* found = m_driver.FindUi("Panel_Setting/Panel/Options/" + path);
        if (!found) return "(nothing at " + path + ")";
        const engine::Text* text = found->GetComponent<engine::Text>();
        return text ? text->text() : found->activeSelf() ? "shown" : "hidden";
    }
    // The main menu's music, as the device mixes it now.
    float MusicHeard() {
        auto* recorder = engine::AudioDevice::Of(m_engine).recorder();
        for (const auto& voice : recorder->Playing()) {
            if (voice.group == engine::AudioGroup::Music) return voice.mix.volume;
        }
        ADD_FAILURE() << "no music plays over the menu";
        return -1.0f;
    }

private:
    hushvale::test::BootedSession m_game;
    engine::Engine& m_engine = m_game.m_engine;
    hushvale::PlayDriver& m_driver = m_game.driver;
};

// One row of the window: what pressing it once changes, how that shows in the row, and how
// the game applies it.
struct SettingCase {
    const char* name;
    const char* button;
    const char* value;     // the row's text that shows the setting
    const char* before;    // that text in a fresh run
    const char* after;     // ... after the press
    std::function<bool(BootedRun&)> applied;
};

void PrintTo(const SettingCase& value, std::ostream* out) {
    *out << value.name;
}

// The menu plays its music at full volume, so what is heard is the player's share.
bool MusicAtNinetyPercent(BootedRun& run) {
    return std::abs(run.MusicHeard() - 0.9f) < kTolerance;
}

class PlayerSettingsTest : public ::testing::TestWithParam<SettingCase> {
protected:
    engine::test::TempDirectory m_folder;
    std::filesystem::path Store() const { return m_folder.File("preferences.sqlite"); }
};

TEST_P(PlayerSettingsTest, PressingTheRowAppliesItAtOnceAndTheNextRunStartsWithIt) {
    const SettingCase& setting = GetParam();
    {
        BootedRun run(Store());
        ASSERT_FALSE(setting.applied(run)) << "applied before it was chosen";
        run.OpenSettings();
        EXPECT_EQ(run.Shown(setting.value), setting.before);
        run.Press(setting.button);
        EXPECT_TRUE(setting.applied(run)) << "not applied at once";
        EXPECT_EQ(run.Shown(setting.value), setting.after);
    }
    BootedRun restarted(Store());
    EXPECT_TRUE(setting.applied(restarted)) << "not kept for the next run";
    restarted.OpenSettings();
    EXPECT_EQ(restarted.Shown(setting.value), setting.after);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, PlayerSettingsTest,
    ::testing::Values(
        SettingCase{"MusicDown", "MusicRow/DownBtn", "MusicRow/Value", "100%", "90%", MusicAtNinetyPercent},
        SettingCase{"SoundMute", "SoundRow/MuteBtn", "SoundRow/MuteBtn/OffIcon", "hidden", "shown",
                    [](BootedRun& run) {
                        return engine::AudioDevice::Of(run.engine()).groupVolume(engine::AudioGroup::Effects) == 0.0f;
                    }},
        // Back from following the system: the last language, named in itself, and the whole
        // interface in it.
        SettingCase{"LanguageBack", "LanguageRow/PrevBtn", "LanguageRow/Value", "Follow the system", "Deutsch",
                    [](BootedRun&) { return LocalizationMgr::CurrentLanguage() == LanguageName::c_german; }},
        SettingCase{"FullScreen", "FullscreenRow/SwitchBtn", "FullscreenRow/SwitchBtn/Value", "Off", "On",
                    [](BootedRun& run) { return engine::WindowControl::Of(run.engine()).fullscreen(); }}),
    [](const auto& info) { return std::string(info.param.name); });

// Every label of every window that shows is in the language now, its key's text in it.
void ExpectEveryShownLabelIn(BootedRun& run, LanguageName language) {
    for (framework::Qir_AWindow* window : run.ui().GetAllShownWindows()) {
        for (const auto* label : window->gameObject().GetComponentsInChildren<hushvale::LocalizationText>()) {
            const std::string wanted = LocalizationMgr::GetString(language, label->keyString());
            if (wanted.empty()) continue;  // a key the table lacks shows itself
            EXPECT_EQ(label->GetComponent<engine::Text>()->text(), wanted)
                << window->className() << "/" << label->gameObject().name() << " (" << label->keyString() << ")";
        }
    }
}

TEST(LanguageSwitch, RelaysOutEveryOpenWindowAtOnceAndAWindowShownLater) {
    engine::test::TempDirectory folder;
    BootedRun run(folder.File("preferences.sqlite"));
    run.OpenSettings();
    run.Press("LanguageRow/NextBtn");  // English
    run.Press("LanguageRow/NextBtn");  // Simplified Chinese
    ASSERT_EQ(LocalizationMgr::CurrentLanguage(), LanguageName::c_chs);
    EXPECT_EQ(run.Shown("LanguageRow/Value"), "简体中文");
    EXPECT_GE(run.ui().GetAllShownWindows().size(), 2u) << "the menu and the settings over it";
    ExpectEveryShownLabelIn(run, LanguageName::c_chs);
    EXPECT_EQ(engine::UiSystem::Of(run.engine()).fontFace(), engine::FontFace::Cjk) << "the labels' face follows";

    run.Key(engine::Key::Escape);
    run.Click("Panel_Main/Safe/LifeStoryBtn");  // a window hidden while the language changed
    run.Step();
    ASSERT_EQ(run.ui().GetCurrentTopWindow()->className(), "Panel_LifeStory");
    ExpectEveryShownLabelIn(run, LanguageName::c_chs);
}

TEST(PlayerSettingsKeys, TheRowsAreReachedAndPressedByKeysStartingOnTheFirstOption) {
    engine::test::TempDirectory folder;
    BootedRun run(folder.File("preferences.sqlite"));
    run.OpenSettings();
    run.Key(engine::Key::Down);   // from the music's switch to the sound's
    run.Key(engine::Key::Right);  // its volume down
    run.Key(engine::Key::Return);
    run.Key(engine::Key::Return);
    EXPECT_EQ(run.Shown("SoundRow/Value"), "80%");
    EXPECT_EQ(PlayerSettings::Instance()->volume(PlayerSettings::Channel::Sound).percent, 80);
}

}  // namespace
}  // namespace menus_test
