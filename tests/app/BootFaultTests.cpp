/*
 * Boots the game over a copied resource folder with one thing broken and checks that a tip tells
 * the player. A test spoils its level file or save store first and calls Boot afterwards, so the
 * fault is in place when the game loads. The constructor has by then wired the renderer, the
 * resources and the UI.
 */
#include <gtest/gtest.h>

#include <string>

#include "CopiedResources.h"
#include "app/GameApp.h"
#include "app/demos/PlayDriver.h"
#include "app/demos/PlayScript.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Text.h"
#include "framework/windows/UIManager.h"
#include "game/data/GameSaveController.h"
#include "game/data/LocalizationMgr.h"
#include "game/match/GameLoad.h"
#include "game/match/GameMain.h"
#include "game/match/GameResponse.h"
#include "game/popups/Panel_Tip.h"
#include "support/LimitedFolder.h"

namespace {

using hushvale::PlayScript;

// The game from its boot over resources of its own, as a person plays it.
class BootFault : public ::testing::Test {
protected:
    // The localisation and the store factory are static state that outlives a fixture, so both are
    // set afresh before the engine gets its services. The store in memory keeps the test off any
    // save on disk.
    BootFault() {
        hushvale::LocalizationMgr::Reset();
        hushvale::GameSaveController::SetStoreFactory([] { return engine::PreferenceStore::InMemory(); });
        m_engine.AddService<engine::RenderSystem>(m_engine, m_renderer);
        m_engine.AddService<engine::Resources>(m_engine,
                                               engine::ResourcesDef{.root = {m_resources.Root().string()}});
        m_link = hushvale::GameApp::LinkUi(m_engine, nullptr);
    }
    // A test may have installed a factory for its own file, so the one in memory goes back in.
    // This body runs before the members are destroyed, so the listeners are dropped while the
    // engine still exists.
    ~BootFault() override {
        hushvale::GameSaveController::SetStoreFactory([] { return engine::PreferenceStore::InMemory(); });
        hushvale::GameResponse::ClearAll();
        hushvale::LocalizationMgr::Reset();
    }

    void Boot() {
        m_engine.scene().CreateGameObject("GameLoad").AddComponent<hushvale::GameLoad>();
        ASSERT_TRUE(script.WaitForBoot());
    }
    // Gives an empty string when there is no panel, no running tip or no label, so a comparison
    // with the expected text fails instead of going through a null pointer.
    static std::string TipShown() {
        auto* tip = framework::UIManager::Instance()->GetWindow<hushvale::Panel_Tip>();
        return tip && tip->IsTipRunning() && tip->TipText() ? tip->TipText()->text() : std::string();
    }

    // The order of the members counts: script is built from driver and driver from m_engine.
    // Destruction runs backwards, so the engine goes before the renderer and the resource folder
    // it was given.
    engine::CapturingLogSink m_log;
    app_test::CopiedResources m_resources;
    engine::NullRenderer m_renderer;
    engine::Engine m_engine;
    hushvale::GameApp::UiLink m_link;
    hushvale::PlayDriver driver{m_engine};
    PlayScript script{driver};
};

// A lobby whose level cannot be read would wait for ever: it closes, the menu comes
// back and says why.
TEST_F(BootFault, AMissingLevelEndsTheLobbyWithATipAndReturnsToTheMenu) {
    m_resources.Remove("LevelRes/Level1.json");
    Boot();
    ASSERT_TRUE(script.OpenLobby());
    ASSERT_TRUE(driver.ClickUi("Panel_Match/MatchRoot/ReadyBtn"));

    // The wait is bounded by kLobbySeconds, so a lobby that stays open fails the test rather than
    // hanging it.
    EXPECT_TRUE(driver.RunUntil([] { return PlayScript::Shown("Panel_Main"); }, PlayScript::kLobbySeconds));
    EXPECT_FALSE(PlayScript::Shown("Panel_Match"));
    EXPECT_FALSE(hushvale::GameMain::Instance()->IsRunningGame());
    EXPECT_EQ(TipShown(), "The level could not be loaded, so the match cannot start. Reinstalling the game should fix it.");
    EXPECT_TRUE(m_log.Contains("LevelRes/Level1"));
    EXPECT_TRUE(script.OpenLobby()) << "the menu works on";
}

// The player sees at once that progress is not being kept.
TEST_F(BootFault, AStoreThatMayNotBeWrittenIsToldOnScreenAfterTheBoot) {
    engine::test::LimitedFolder folder;
    const std::filesystem::path file = folder.File("preferences.sqlite");
    // The first write creates the file while the folder still allows it, so the boot meets an
    // existing store that refuses writes, not a missing one.
    ASSERT_TRUE(engine::PreferenceStore(file).SetInt("created", 1));
    if (const std::string why = folder.MakeReadOnly(); !why.empty()) GTEST_SKIP() << "no read-only folder: " << why;
    // Replaces the constructor's factory and must come before Boot. The path is captured by value,
    // so the factory holds no reference to this test's locals.
    hushvale::GameSaveController::SetStoreFactory([file] { return engine::PreferenceStore(file); });

    Boot();

    EXPECT_EQ(TipShown(), "Progress cannot be saved: the save folder may not be written.");
}

}  // namespace
