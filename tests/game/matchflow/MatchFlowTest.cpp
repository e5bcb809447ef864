/*
 * Boots the game without a window and gives the match tests their steps: filling the roster,
 * launching, taking a room and letting time pass. The constructor runs the loader until it is
 * finished and then records each game over in m_gameOvers. A test calls FillRoster before
 * LaunchMatch or StartMatch, and StartMatch itself begins with LaunchMatch. Time moves in fixed
 * frames, either for a set span or until a condition holds.
 */
#include "MatchFlowTest.h"

#include <cstdio>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/platform/FrameDriver.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/render/RenderSystem.h"
#include "framework/windows/UIManager.h"
#include "game/data/GameSaveController.h"
#include "game/hud/Panel_RebirthPop.h"
#include "game/match/GameLoad.h"
#include "game/match/GameMain.h"
#include "game/match/GameResponse.h"
#include "game/survivors/BaseCharactor.h"
#include "game/world/RoomController.h"

namespace matchflow_test {
namespace {

constexpr double kBootSeconds = 5.0;
constexpr int kSurvivorLook = 1;
constexpr int kGhostLook = 1;

}  // namespace

MatchFlowTest::MatchFlowTest() {
    // Set before the loader exists, so that the saves opened during the boot live in memory.
    hushvale::GameSaveController::SetStoreFactory([] { return engine::PreferenceStore::InMemory(); });
    m_engine.AddService<engine::RenderSystem>(m_engine, m_renderer);
    auto* boot = m_engine.scene().CreateGameObject("GameLoad").AddComponent<hushvale::GameLoad>();
    EXPECT_TRUE(RunUntil([boot] { return boot->IsFinished(); }, kBootSeconds));
    m_gameOverWatch = hushvale::GameResponse::OnGameOver.Subscribe(
        [this](bool success) { m_gameOvers.push_back(success); });
}

MatchFlowTest::~MatchFlowTest() {
    // The events are static and one handler captures this fixture, so they are emptied before its
    // members go.
    hushvale::GameResponse::ClearAll();
}

hushvale::GameMain& MatchFlowTest::Main() {
    return *hushvale::GameMain::Instance();
}

void MatchFlowTest::Seconds(double seconds) {
    engine::HeadlessDriver(m_engine, kFrameSeconds).RunSeconds(seconds);
}

bool MatchFlowTest::RunUntil(const std::function<bool()>& condition, double maxSeconds) {
    // Real time: the door's revival offer holds the game while it is open.
    const double end = m_engine.time().unscaledTimeAsDouble() + maxSeconds;
    // The condition is asked before the clock, so one that already holds succeeds without a step.
    // With frames of 0.1, a limit of 2.0 allows about 20 steps.
    while (!condition()) {
        if (m_engine.time().unscaledTimeAsDouble() >= end) return false;
        DeclineRevival();
        m_engine.Step(kFrameSeconds);
    }
    return true;
}

void MatchFlowTest::DeclineRevival() {
    framework::UIManager* ui = framework::UIManager::Instance();
    // Both the manager and the window may be absent, in which case there is nothing to decline.
    hushvale::Panel_RebirthPop* offer = ui ? ui->GetWindow<hushvale::Panel_RebirthPop>() : nullptr;
    if (offer && offer->IsShown()) offer->Cancel();
}

void MatchFlowTest::FillRoster(const std::vector<int>& ghostIds) {
    hushvale::GameMain& main = Main();
    main.ResetAllMatchInfo();
    // Place 0 is the player. The looks start at 1 and wrap after five, so places 0 to 5 get 1, 2,
    // 3, 4, 5 and 1.
    for (int place = 0; place < kSurvivorPlaces; ++place) {
        const bool mine = place == 0;
        main.SetMatchInfo(hushvale::CharactorType::Man, mine,
                          mine ? "You" : "Student" + std::to_string(place), place, kSurvivorLook + place % 5,
                          place);
    }
    // Ghost places count from 0 again, apart from the survivors' places.
    for (size_t i = 0; i < ghostIds.size(); ++i) {
        main.SetMatchInfo(hushvale::CharactorType::Ghost, false, "Hunter", ghostIds[i], kGhostLook,
                          static_cast<int>(i));
    }
}

void MatchFlowTest::LaunchMatch() {
    bool started = false;
    const engine::Connection watch =
        hushvale::GameResponse::OnAfterStartGame.Subscribe([&started] { started = true; });
    // Raised only after the subscription above, so a start that comes at once is seen too.
    hushvale::GameResponse::OnBeforeStartGame.Raise();
    ASSERT_TRUE(RunUntil([&started] { return started; }, 2.0));
}

void MatchFlowTest::StartMatch() {
    // A failed ASSERT leaves only the function it stands in, so the failure has to be passed on
    // here.
    ASSERT_NO_FATAL_FAILURE(LaunchMatch());
    hushvale::RoomController* room = Main().GetEmptyRoom();
    ASSERT_NE(room, nullptr);
    ASSERT_TRUE(Main().MineManCharactor()->AttachRoom(*room));
    // The wait comes first and the event is raised by hand after it, with the player already in a
    // room.
    Seconds(kGhostsComeOutSeconds);
    hushvale::GameResponse::OnGhostMoveOut.Raise();
}

}  // namespace matchflow_test
