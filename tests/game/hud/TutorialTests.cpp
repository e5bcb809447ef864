/*
 * Runs the tutorial controller against a real room and records the events it sends to the HUD.
 * Start replaces the configured tasks and initialises the controller, Build adds a prop and
 * announces it, and Collect stands for the click on the award button. A task moves from shown, to
 * done with its award waiting, to collected, and collecting brings up the next task or ends the
 * tutorial. The counters fill through subscriptions made in the constructor, so events raised
 * during Start are recorded too.
 */
#include <gtest/gtest.h>

#include <vector>

#include "HudTest.h"
#include "engine/core/Connection.h"
#include "game/data/ConfigController.h"
#include "game/data/GameData.h"
#include "game/data/TaskConfig.h"
#include "game/economy/BuildController.h"
#include "game/match/GameMain.h"
#include "game/match/GameResponse.h"
#include "game/match/TutorialTaskController.h"
#include "game/world/RoomController.h"

namespace hud_test {
namespace {

using hushvale::GameResponse;
using hushvale::TutorialTaskConfig;

constexpr const char* kBroom = "1扫把";
// The room already holds one of these at level 1, so a task for one bed is met before anything is
// built.
constexpr const char* kBed = "1默认小床";

TutorialTaskConfig Task(int id, const char* prop, int level, int number, int specialCoin) {
    TutorialTaskConfig task;
    task.taskID = id;
    task.description = "Build a broom";
    task.singleTutorial.PropName.name = prop;
    task.singleTutorial.targetLevel = level;
    task.singleTutorial.number = number;
    task.singleTutorial.specialCoin = specialCoin;
    // Differs from the special coins in these tests, so paying from the wrong field would show up
    // in the amounts.
    task.singleTutorial.coin = 100;  // never paid
    return task;
}

// The tutorial of a match whose player already lies in the HUD room's bed; what it tells the
// HUD is recorded. The award button and the HUD's builds raise what the test raises here.
class TutorialTest : public HudTest {
protected:
    TutorialTest() {
        m_hooks.push_back(GameResponse::OnCurrentTutorialShow.Subscribe(
            [this](const TutorialTaskConfig& task) { shown.push_back(task.taskID); }));
        m_hooks.push_back(GameResponse::OnUserTutorialFinished.Subscribe([this] { ++done; }));
        m_hooks.push_back(GameResponse::OnUserGotTutorialAwardSucceed.Subscribe([this](int coins) { paid.push_back(coins); }));
        m_hooks.push_back(GameResponse::OnUserCoinChange.Subscribe([this](int, int) { ++coinEvents; }));
        m_hooks.push_back(GameResponse::OnTutorialTaskNeedShow.Subscribe([this](bool show) { needShow.push_back(show); }));
        m_hooks.push_back(GameResponse::OnUserAllTutorialFinished.Subscribe([this] { ++allDone; }));
    }
    // The list must be replaced before Init, which shows its first task. The HUD opens first
    // because it sets up the player and room that the tutorial examines.
    void Start(std::vector<TutorialTaskConfig> tasks) {
        OpenHud(1000, 1000);
        hushvale::ConfigController::Instance()->config->__TutorialConfigs = std::move(tasks);
        Tutorial().Init();
    }
    hushvale::TutorialTaskController& Tutorial() { return *hushvale::GameMain::Instance()->TutorialTask(); }
    hushvale::BuildController& Builder() { return *m_room->RoomBuildController(); }
    // A build as the HUD makes it: the prop, then the notification.
    void Build(const char* prop) {
        // The result of FindEmptyPlace is dereferenced unchecked, so a test may not build more
        // props than the room has free places: seven, of which these tests use at most three.
        Builder().BuildPropInRoom(*Builder().FindEmptyPlace(), prop);
        // The controller looks at the room on this event, so the prop must already stand there to
        // be counted.
        GameResponse::OnBuildOrUpgradeFinished.Raise();
    }
    void Collect() { GameResponse::OnUserClickGotTutorialAward.Raise(); }

    std::vector<int> shown;
    int done = 0;
    std::vector<int> paid;
    int coinEvents = 0;
    std::vector<bool> needShow;
    int allDone = 0;

private:
    // Declared last, so the connections are destroyed before the counters their callbacks write
    // to.
    std::vector<engine::Connection> m_hooks;
};

// Meeting a task is not noticed at Init: task 1 is met from the start but becomes done with the
// first build. Collecting its award looks again at once, so task 2 is done without another build.
TEST_F(TutorialTest, ATaskAlreadyMetIsDoneAsSoonAsThePreviousAwardIsCollected) {
    Start({Task(1, kBed, 1, 1, 10), Task(2, kBed, 1, 1, 5)});
    ASSERT_EQ(shown, std::vector<int>{1});
    Build(kBroom);  // any build looks again: the player holds a room
    ASSERT_EQ(done, 1);
    // Read before collecting, so the check is on the 10 added and not on an absolute balance.
    const int coins = Save().SpecialCoin;
    Collect();
    EXPECT_EQ(Save().SpecialCoin, coins + 10);
    EXPECT_EQ(shown, (std::vector<int>{1, 2}));
    EXPECT_EQ(done, 2) << "the bed is there already";
    EXPECT_TRUE(Tutorial().IsAwardWaiting());
}

TEST_F(TutorialTest, AZeroAwardPaysNothingAndRaisesNoCoinEventsButTheNextTaskShows) {
    // The ids jump from 1 to 3, so the next task must come from the order of the list and not from
    // adding one to the id.
    Start({Task(1, kBed, 1, 1, 0), Task(3, kBroom, 1, 1, 15)});
    Build(kBroom);
    Collect();
    EXPECT_TRUE(paid.empty());
    EXPECT_EQ(coinEvents, 0);
    EXPECT_EQ(shown, (std::vector<int>{1, 3}));
    // A zero award is still marked as collected, which lets the tutorial move on although no
    // payment event was raised.
    EXPECT_TRUE(Save().IsTutorialAwardGot(1));
    EXPECT_EQ(done, 2) << "the broom built before counts for the next task";
    Collect();
    EXPECT_EQ(paid, std::vector<int>{15});
    EXPECT_EQ(coinEvents, 1);
}

// Three brooms would satisfy task 3, which asks for two, but task 1's award is still uncollected,
// so task 3 is neither shown nor counted as done.
TEST_F(TutorialTest, WhileAnAwardWaitsBuildsDoNotLookAgain) {
    Start({Task(1, kBed, 1, 1, 10), Task(3, kBroom, 1, 2, 15)});
    Build(kBroom);
    ASSERT_EQ(done, 1);
    Build(kBroom);
    Build(kBroom);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(shown, std::vector<int>{1});
}

TEST_F(TutorialTest, TheLastAwardEndsTheTutorialForGoodAndLaterMatchesShowNoTask) {
    Start({Task(1, kBed, 1, 1, 10)});
    Build(kBroom);
    Collect();
    EXPECT_EQ(allDone, 1);
    EXPECT_TRUE(Save().isFinishedTutorial);
    EXPECT_TRUE(Tutorial().IsFinished());
    ASSERT_FALSE(needShow.empty());
    EXPECT_FALSE(needShow.back());
    // Cleared so that the check after the second Init sees just what that Init shows. The finished
    // flag lives in the save, which is how a later match knows to stay quiet.
    shown.clear();
    Tutorial().Init();
    EXPECT_TRUE(shown.empty());
    EXPECT_FALSE(needShow.back());
    Build(kBroom);
    Collect();
    // The single 10 is from the first Collect; the build and click after the end add nothing.
    EXPECT_EQ(paid, std::vector<int>{10}) << "nothing is collected any more";
}

}  // namespace
}  // namespace hud_test
