/*
 * Checks that the player's record reaches the store however a run ends or loses the screen. The
 * first half runs the game as a child process, ends it by a signal or a frame limit, and reads the
 * store once the process is gone. The second half runs the engine inside the test on SDL's dummy
 * video driver, feeds it window events through SDL's queue and reads the store between frames.
 * Both halves read through StoredRecord, where an empty result means that nothing usable was
 * saved.
 */
#include <gtest/gtest.h>

#include <SDL.h>
#include <signal.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "app/GameApp.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/platform/InteractiveDriver.h"
#include "engine/platform/Window.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SdlRenderer.h"
#include "game/data/GameDataJson.h"
#include "game/data/GameSaveController.h"
#include "game/match/GameLoad.h"
#include "game/match/GameResponse.h"
#include "support/ChildProcess.h"
#include "support/TempDirectory.h"

namespace {

using hushvale::GameData;
using hushvale::GameSaveController;

constexpr std::chrono::seconds kWaitForTheGame(60);
constexpr auto kPoll = std::chrono::milliseconds(20);

// A missing file, no text under the save key and text that yields no record all give nullopt, so a
// caller can ask "was it saved?" without telling these apart.
std::optional<GameData> StoredRecord(const std::filesystem::path& storeFile) {
    if (!std::filesystem::exists(storeFile)) return std::nullopt;
    const engine::PreferenceStore store(storeFile);
    const std::string text = store.GetString(GameSaveController::kSaveKey);
    if (text.empty()) return std::nullopt;
    return hushvale::GameDataJson::Read(text).data;
}

// The game as its own process, its user data folder in a temporary one.
engine::test::ChildProcess StartGame(const std::filesystem::path& home, const std::vector<std::string>& args) {
    // The empty DISPLAY and SDL's dummy audio driver keep the child off the desktop's screen and
    // sound device.
    return engine::test::ChildProcess(
        HV_GAME_BINARY, args,
        {{"XDG_DATA_HOME", (home / "data").string()}, {"HOME", home.string()}, {"DISPLAY", ""},
         {"SDL_AUDIODRIVER", "dummy"}});
}

// Reads the whole file again at each poll, so a line written before the call is found too, and a
// file that does not exist yet is just waited for. Gives false when the time is up.
bool WaitForLine(const std::filesystem::path& file, const std::string& text) {
    const auto end = std::chrono::steady_clock::now() + kWaitForTheGame;
    while (std::chrono::steady_clock::now() < end) {
        if (std::filesystem::exists(file) && engine::test::ReadBytes(file).find(text) != std::string::npos)
            return true;
        std::this_thread::sleep_for(kPoll);
    }
    return false;
}

class LifecycleProcessTest : public ::testing::TestWithParam<int> {
protected:
    std::filesystem::path DataFolder() const { return m_home.Path() / "data" / "Hushvale" / "Hushvale"; }
    std::filesystem::path StoreFile() const { return DataFolder() / "preferences.sqlite"; }

    engine::test::TempDirectory m_home;
};

// The one-minute counter lives in memory until a save: the signal must bring it to the store.
TEST_P(LifecycleProcessTest, ASignalEndsTheRunCleanlyAndSavesWhatWasOnlyInMemory) {
    engine::test::ChildProcess game = StartGame(m_home.Path(), {"--headless", "--frames", "100000000"});
    // Waiting for the logged event, not for a fixed time, makes sure that the minute has been
    // counted before the signal is sent, however fast the machine runs.
    ASSERT_TRUE(WaitForLine(DataFolder() / "events.jsonl", R"("event":"s_user_1min")"))
        << "the game never played its first minute";
    // Without this check the record found later could have come from an earlier save and would
    // prove nothing about the signal.
    EXPECT_FALSE(StoredRecord(StoreFile())) << "nothing is saved before the end";
    game.Signal(GetParam());
    const engine::test::ChildProcess::Result result = game.Wait(kWaitForTheGame);
    // A process killed by the signal's default action has no normal exit, so code 0 shows that the
    // game caught it and shut down itself.
    EXPECT_EQ(result.exitCode, 0) << "ended by signal " << result.signal << "\n" << result.err;
    const std::optional<GameData> saved = StoredRecord(StoreFile());
    ASSERT_TRUE(saved);
    // At least 60 and not exactly 60, because the game plays on between the event and the arrival
    // of the signal.
    EXPECT_GE(saved->playTime, 60);
    EXPECT_TRUE(saved->IsContainOneTimeEvent("s_user_1min"));
}

INSTANTIATE_TEST_SUITE_P(Signals, LifecycleProcessTest, ::testing::Values(SIGTERM, SIGINT),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return std::string(info.param == SIGTERM ? "SIGTERM" : "SIGINT");
                         });

TEST(LifecycleFirstBoot, ARunThatEndsCleanlyLeavesASavedRecord) {
    const engine::test::TempDirectory home;
    const engine::test::ChildProcess::Result result =
        StartGame(home.Path(), {"--headless", "--frames", "30"}).Wait(kWaitForTheGame);
    EXPECT_EQ(result.exitCode, 0) << result.err;
    const std::optional<GameData> saved =
        StoredRecord(home.Path() / "data" / "Hushvale" / "Hushvale" / "preferences.sqlite");
    ASSERT_TRUE(saved) << "a first boot that ends cleanly leaves its record";
    EXPECT_EQ(saved->firstVersion, GameData::RunningVersion());
}

// ---- In a window ---------------------------------------------------------------------------

void PushWindowEvent(Uint8 which) {
    // SDL copies the event into its queue, so the local may go out of scope. The game notices it
    // when it next reads the queue, not during this call.
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = which;
    SDL_PushEvent(&event);
}

void PushQuit() {
    SDL_Event event{};
    event.type = SDL_QUIT;
    SDL_PushEvent(&event);
}

// SDL's dummy video driver: a window nobody sees, with its events.
class WindowLifecycleTest : public ::testing::Test {
protected:
    WindowLifecycleTest() {
        // SDL picks its driver when video starts, so this has to be set before a test opens its
        // window.
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        const std::filesystem::path file = m_folder.File("preferences.sqlite");
        // The path is captured by value, because the factory is called after this constructor has
        // returned.
        GameSaveController::SetStoreFactory([file] { return engine::PreferenceStore(file); });
    }
    // The variable, the factory and the subscriptions belong to the whole process and would reach
    // the next test. This body runs before the members are destroyed, so the factory is gone
    // before the folder it points into.
    ~WindowLifecycleTest() override {
        unsetenv("SDL_VIDEODRIVER");
        GameSaveController::SetStoreFactory({});
        hushvale::GameResponse::ClearAll();
    }
    std::optional<GameData> Stored() const { return StoredRecord(m_folder.File("preferences.sqlite")); }

    engine::CapturingLogSink m_quiet;
    engine::test::TempDirectory m_folder;
};

// Each step runs once a frame of the running game until it answers true; the last one quits.
TEST_F(WindowLifecycleTest, LosingFocusMinimisingAndTheCloseRequestEachSaveTheRecord) {
    // Declared before the engine and so destroyed after it: the render system works with this
    // window's renderer.
    engine::Window window;
    if (!window.Open({.title = "test"})) GTEST_SKIP() << "SDL's dummy video driver is not available";
    engine::Engine engine;
    engine.AddService<engine::RenderSystem>(engine, window.renderer());
    // Nothing reads it, but as a named variable it lasts to the end of the test, where a temporary
    // would end on this line.
    const hushvale::GameApp::UiLink ui = hushvale::GameApp::LinkUi(engine, nullptr);
    auto* boot = engine.scene().CreateGameObject("GameLoad").AddComponent<hushvale::GameLoad>();
    const auto coins = [] { return &GameSaveController::Instance()->GData().SpecialCoin; };
    // An event is pushed in one step and its effect checked in the next, so that the driver can
    // read the queue in between. The amounts differ so that an old save cannot pass: if minimising
    // saved nothing, the store would still hold 11 where 22 is expected.
    std::vector<std::function<bool()>> steps{
        [&] { return boot->IsFinished(); },
        [&] { *coins() = 11; PushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST); return true; },
        [&] { EXPECT_EQ(Stored().value_or(GameData{}).SpecialCoin, 11) << "focus lost"; return true; },
        [&] { *coins() = 22; PushWindowEvent(SDL_WINDOWEVENT_MINIMIZED); return true; },
        [&] { EXPECT_EQ(Stored().value_or(GameData{}).SpecialCoin, 22) << "minimised"; return true; },
        [&] { *coins() = 33; PushQuit(); return true; },
    };
    size_t step = 0;
    engine::InteractiveDriver(engine, window).Run([&] {
        // The bound matters after the last step, when step equals the size and a further frame
        // would index past the end.
        if (step < steps.size() && steps[step]()) ++step;
    });
    EXPECT_EQ(step, steps.size());
    // Read after Run has returned, since no later step is left to check the save made on quitting.
    EXPECT_EQ(Stored().value_or(GameData{}).SpecialCoin, 33) << "the close request";
}

}  // namespace
