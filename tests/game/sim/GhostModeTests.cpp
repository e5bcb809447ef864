/*
 * Plays ghost-mode matches and checks the player's ghost, the falling graves and the final award.
 * The fixture boots a MatchRunner, prepares the ghost match and starts it, and its tests then move
 * time on themselves, by frames or by seconds, and look at the live scene. The last test leaves
 * the fixture aside and lets Simulator play a whole match, listening to the award events on the
 * way.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "game/data/GameSaveController.h"
#include "game/ghosts/GhostCharactor.h"
#include "game/ghosts/GhostGraveObj.h"
#include "game/ghosts/GhostPropController.h"
#include "game/ghosts/GhostRecover.h"
#include "game/ghosts/MainGhostController.h"
#include "game/match/GameMain.h"
#include "game/match/GameResponse.h"
#include "game/match/GhostGameResult.h"
#include "game/presentation/CameraController.h"
#include "game/sim/MatchRunner.h"
#include "game/sim/Simulator.h"
#include "game/survivors/AICharactor.h"
#include "game/world/LevelInfo.h"

namespace {

using hushvale::GameMain;
using hushvale::GameResponse;
using hushvale::GhostPropController;
using hushvale::MainGhostController;
using hushvale::MatchRunner;
using hushvale::SimMode;

constexpr double kFrameSeconds = 0.1;
// Half of 23 by 33 cells, so as far from the edges as the map allows.
constexpr engine::Vector3 kMapMiddle{11.5f, 16.5f, 0.0f};  // the shipped level is 23 x 33 cells

class GhostModeMatch : public ::testing::Test {
protected:
    // The steps depend on their order: boot, prepare, start. They are checked with EXPECT because
    // ASSERT returns from the function and cannot be used in a constructor.
    GhostModeMatch() : m_runner(11, kFrameSeconds) {
        EXPECT_TRUE(m_runner.Boot());
        std::string error;
        EXPECT_TRUE(m_runner.Prepare(SimMode::Ghost, 0, error)) << error;
        EXPECT_TRUE(m_runner.Start());
    }

    MainGhostController& Ghost() { return *m_runner.Main().MineGhostController(); }
    double Now() { return m_runner.Engine().time().time(); }

    MatchRunner m_runner;
};

TEST_F(GhostModeMatch, ThePlayersGhostStandsAtAGhostPointWithItsZoneAndTheCameraOnIt) {
    GameMain& main = m_runner.Main();
    MainGhostController& ghost = Ghost();
    ASSERT_TRUE(ghost.gameObject().activeSelf());
    EXPECT_TRUE(ghost.IsFreezy()) << "until the countdown lets it out";
    bool atAPoint = false;
    // Which point the ghost gets is left open; it only has to be one of the list.
    for (const auto& point : main.Runtime_LevelInfo()->ghostPosList)
        atAPoint = atAPoint || point->transform().position() == ghost.AnchorPosition();
    EXPECT_TRUE(atAPoint);
    const auto zones = m_runner.Engine().scene().FindObjectsOfType<hushvale::GhostRecover>();
    ASSERT_EQ(zones.size(), 1u);
    EXPECT_EQ(zones[0]->transform().position(), ghost.AnchorPosition());
    // The player is the ghost here, so the computer ghosts and the player's own survivor stay
    // inactive and the six computer survivors are the ones in play.
    for (const auto& computer : main.AIGhostList()) EXPECT_FALSE(computer->gameObject().activeSelf());
    int survivors = 0;
    for (const auto& survivor : main.AICharactorList()) survivors += survivor->gameObject().activeSelf() ? 1 : 0;
    EXPECT_EQ(survivors, 6);
    EXPECT_FALSE(main.MineManCharactor()->gameObject().activeSelf());

    // In the middle of the map, away from the limits the camera keeps to.
    ghost.SetBornPos(kMapMiddle);
    // Gives the camera a second to catch up after the move.
    m_runner.Seconds(1.0);
    auto* camera = m_runner.Engine().scene().FindObjectOfType<hushvale::CameraController>();
    ASSERT_NE(camera, nullptr);
    const engine::Vector3 seen = camera->transform().position();
    const engine::Vector3 at = ghost.transform().position();
    // Only x and y count, as the camera's depth is its own; half a cell is left for lag.
    EXPECT_LT(std::hypot(seen.x - at.x, seen.y - at.y), 0.5f) << "the camera follows the ghost";
}

TEST_F(GhostModeMatch, GravesFallOnTheOddsTableScheduleLieTwentySecondsAndGoWithTheMatch) {
    std::map<hushvale::GhostGraveObj*, double> droppedAt;
    std::vector<double> drops;
    const double start = Now();
    // Long enough to see the drop at 405 s and to stop while that grave, due to lie until about
    // 425 s, is still there.
    while (Now() - start < 410.0) {
        m_runner.Frame();
        for (hushvale::GhostGraveObj* grave : GhostPropController::Instance()->Graves()) {
            // emplace keeps the time at which a grave was first seen and reports isNew just that
            // once, so each grave adds one entry to drops however many frames it lies.
            const auto [entry, isNew] = droppedAt.emplace(grave, Now() - start);
            if (isNew) drops.push_back(entry->second);
            // Left alone by the idle ghost, each lies out its twenty seconds, and no longer.
            EXPECT_LE(Now() - start - entry->second, 20.0 + kFrameSeconds + 1e-6);
        }
    }
    // The shipped rows at 45 to 345 s, then the last one again every minute.
    const std::vector<double> expected{45, 105, 165, 225, 285, 345, 405};
    // The seven times are 45 + 60 * i, the last 45 + 360 = 405. Equal sizes are required before
    // the loop indexes both vectors.
    ASSERT_EQ(drops.size(), expected.size());
    for (size_t i = 0; i < drops.size(); ++i) EXPECT_NEAR(drops[i], expected[i], 1.0) << "grave " << i;
    // Without a grave lying here, the empty list after the exit would prove nothing.
    ASSERT_FALSE(GhostPropController::Instance()->Graves().empty()) << "the last still lies";
    // No frame runs between this and the checks, so the graves and the ghost must be cleared
    // within the raise itself.
    GameResponse::OnGameExit.Raise();
    EXPECT_TRUE(GhostPropController::Instance()->Graves().empty());
    EXPECT_FALSE(Ghost().gameObject().activeSelf());
    EXPECT_FALSE(Ghost().IsCanAttack());
}

TEST(GhostModeSimulation, ThePlayersGhostDoesTheKillingAndItsResultIsSettledOnce) {
    int ghostAwards = 0;
    int manAwards = 0;
    hushvale::GhostGameResult result;
    std::optional<hushvale::MatchReport> report;
    std::string error;
    {
        // The awards are raised while PlayMatch runs, so both handlers have to be subscribed
        // before it.
        const engine::Connection ghost = GameResponse::OnCalculateAward_Ghost.Subscribe(
            [&](const hushvale::GhostGameResult& award) {
                ++ghostAwards;
                result = award;
            });
        const engine::Connection man =
            GameResponse::OnCalculateAward_Man.Subscribe([&manAwards](const auto&) { ++manAwards; });
        hushvale::SimSettings settings;
        settings.mode = SimMode::Ghost;
        settings.seed = 5;
        report = hushvale::Simulator(settings).PlayMatch(0, error);
    }
    ASSERT_TRUE(report) << error;
    // The winner is dereferenced below, so an undecided match must stop the test here.
    ASSERT_TRUE(report->playerWon.has_value());
    EXPECT_EQ(ghostAwards, 1);
    EXPECT_EQ(manAwards, 0);
    // With the player as the ghost, being MVP and winning are the same outcome.
    EXPECT_EQ(result.isMvp, *report->playerWon);
    EXPECT_EQ(result.killNumber, report->kills) << "no other ghost kills";
    EXPECT_GT(result.outputDamage, 0);
    // The special reward follows the result: 40 for a win, 10 for a loss.
    EXPECT_EQ(result.earnSpecial, *report->playerWon ? 40 : 10);
}

}  // namespace
