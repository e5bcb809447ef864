/*
 * Takes one quick match from the boot object through the menu, the lobby and the match to the
 * finish screen and back, and checks that the coins earned reach the save. The handlers of the
 * match controller stay connected here, so a start in the lobby really loads the level and closes
 * the menu windows. Each stage depends on the one before it, and the slow ones are awaited by
 * stepping the engine until a condition holds or a limit of simulated time is reached.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Button.h"
#include "framework/windows/UIManager.h"
#include "game/data/GameSaveController.h"
#include "game/match/GameLoad.h"
#include "game/match/GameMain.h"
#include "game/match/GameResponse.h"
#include "game/menus/Panel_Finish.h"
#include "game/menus/Panel_Main.h"
#include "game/menus/Panel_Match.h"
#include "game/services/AdMgr.h"

namespace menus_test {
namespace {

using hushvale::GameResponse;

// The whole way round from a real boot: the menu's quick match, the lobby, the match
// controller taking over, the finish screen and back to the menu.
class MenuFlowTest : public ::testing::Test {
protected:
    static constexpr double kFrameSeconds = 0.1;

    // The store factory and the render service have to be in place before GameLoad is created,
    // since the boot that follows uses the save and the windows.
    MenuFlowTest() {
        hushvale::GameSaveController::SetStoreFactory([] { return engine::PreferenceStore::InMemory(); });
        m_engine.AddService<engine::RenderSystem>(m_engine, m_renderer);
        auto* boot = m_engine.scene().CreateGameObject("GameLoad").AddComponent<hushvale::GameLoad>();
        EXPECT_TRUE(RunUntil([boot] { return boot->IsFinished(); }, 5.0));
    }
    // The notifications are static and outlive the test. They are cleared while the engine member
    // still exists, so no handler is left pointing into it.
    ~MenuFlowTest() override { GameResponse::ClearAll(); }

    // The condition is tested before the time, so one that already holds costs no frame, and one
    // met by the last step still counts.
    bool RunUntil(const std::function<bool()>& condition, double maxSeconds) {
        const double end = m_engine.time().time() + maxSeconds;
        while (!condition()) {
            if (m_engine.time().time() >= end) return false;
            m_engine.Step(kFrameSeconds);
        }
        return true;
    }
    framework::UIManager& ui() { return *framework::UIManager::Instance(); }
    // Goes by class name, so a window can be checked without its header.
    bool Shown(const char* windowName) {
        for (framework::Qir_AWindow* window : ui().GetAllShownWindows()) {
            if (window->className() == windowName) return true;
        }
        return false;
    }
    engine::Button* Button(framework::Qir_AWindow& window, const char* path) {
        engine::Transform* found = window.transform().Find(path);
        return found ? found->gameObject().GetComponent<engine::Button>() : nullptr;
    }

    // Members are destroyed in reverse order, so the log and the renderer outlast the engine that
    // uses them.
    engine::CapturingLogSink m_log;
    engine::NullRenderer m_renderer;
    engine::Engine m_engine;
};

TEST_F(MenuFlowTest, AQuickMatchGoesFromTheMenuThroughTheLobbyToTheFinishAndBack) {
    auto* menu = ui().GetWindow<hushvale::Panel_Main>();
    ASSERT_TRUE(menu && menu->IsShown());
    Button(*menu, "Safe/EndlessBtn")->onClick().Raise();
    auto* lobby = ui().GetWindow<hushvale::Panel_Match>();
    ASSERT_TRUE(lobby && lobby->IsShown());
    Button(*lobby, "MatchRoot/ReadyBtn")->onClick().Raise();

    hushvale::GameMain& match = *hushvale::GameMain::Instance();
    // Filling takes up to 10 s and the start follows a second later, so 12 s leave a second to
    // spare.
    ASSERT_TRUE(RunUntil([&match] { return match.Runtime_LevelInfo() != nullptr; }, 12.0));
    ASSERT_TRUE(RunUntil([lobby] { return !lobby->IsShown(); }, 1.0)) << "the match closes the lobby";
    EXPECT_FALSE(ui().IsWindowShown<hushvale::Panel_Main>());
    EXPECT_TRUE(Shown("Panel_Game"));

    // No match is fought: the end is raised by hand as a win, which is why the button below is
    // looked up under WinRoot.
    GameResponse::OnGameOver.Raise(true);
    auto* finish = ui().GetWindow<hushvale::Panel_Finish>();
    ASSERT_TRUE(finish && finish->IsShown());
    EXPECT_FALSE(Shown("Panel_Game"));
    // Read before collecting. The save begins empty, so its balance must afterwards equal this
    // amount exactly.
    const int earned = finish->CurrentSpecialCoin();
    EXPECT_GT(earned, 0);
    hushvale::AdMgr::SetAdsAvailable(false);  // no interstitial in the way
    Button(*finish, "Body/WinRoot/Collect1Btn")->onClick().Raise();
    // The setting is static, so it is turned back on for the tests that follow.
    hushvale::AdMgr::SetAdsAvailable(true);
    EXPECT_TRUE(menu->IsShown());
    EXPECT_EQ(hushvale::GameSaveController::Instance()->GData().SpecialCoin, earned);
    EXPECT_EQ(hushvale::GameSaveController::Instance()->GData().FinishGameCount, 1);
}

}  // namespace
}  // namespace menus_test
