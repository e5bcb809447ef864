/*
 * Checks how a computer survivor spends its build turns: first on a list of configured tasks, then
 * on free building once its room is strong enough. Each test builds a room, puts a computer
 * survivor in it and drives the AIBuildController directly or by letting time pass. Effects are
 * read back from the props in the room, from the survivor's purse and from the captured log. Task
 * lists stay owned by the test, and the controller keeps track of how many uses each task has
 * left.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SurvivorTest.h"
#include "engine/core/Engine.h"
#include "game/data/TaskConfig.h"
#include "game/economy/BuildController.h"
#include "game/survivors/AIBuildController.h"
#include "game/survivors/BaseCharactor.h"
#include "game/world/RoomController.h"
#include "game/world/RoomPropsObj.h"
#include "game/world/UpLevelPlaceObj.h"

namespace survivor_test {
namespace {

using hushvale::AIBuildController;
using hushvale::AITaskConfig;
using hushvale::BuildController;
using hushvale::RoomController;

const std::string kBed = "1默认小床";
const std::string kDoor = "1铁门1";
const std::string kBroom = "1扫把";
const std::string kConsole = "1发霉游戏机";
const std::string kMine = "1铜矿";
const std::string kRepairBench = "维修台";

// Begin and target level are both 1, which makes it a task to build. Tests that want an upgrade
// raise targetLevel afterwards.
AITaskConfig BuildTask(const std::string& prop, int taskCount) {
    AITaskConfig task;
    task.PropName.name = prop;
    task.beginLevel = 1;
    task.targetLevel = 1;
    task.taskCount = taskCount;
    return task;
}

// The room must already have its survivor. The room knows it only through an interface, so the
// cast goes by way of the component, and a component of another type would throw std::bad_cast.
hushvale::BaseCharactor& PurseOf(const RoomController& room) {
    return dynamic_cast<hushvale::BaseCharactor&>(room.AttachCharactor()->AsComponent());
}

class AIBuildTest : public SurvivorTest {
protected:
    BuildController& Build(AIBuildController& plan) { return *plan.RoomBuildController(); }
    // Builds `prop` on the next empty place.
    void Give(AIBuildController& plan, const std::string& prop) {
        // A failed ASSERT in a helper leaves only the helper; the calling test goes on with the
        // failure recorded.
        BuildController& build = Build(plan);
        hushvale::UpLevelPlaceObj* place = build.FindEmptyPlace();
        ASSERT_NE(place, nullptr);
        build.BuildPropInRoom(*place, prop);
        ASSERT_NE(place->TargetProp(), nullptr) << prop;
    }
    // Raises the level-1 `prop` to `level`, a level at a time, without paying.
    void Raise(AIBuildController& plan, const std::string& prop, int level) {
        hushvale::RoomPropsObj* found = Build(plan).FindPropInRoom(prop, 1);
        ASSERT_NE(found, nullptr) << prop;
        // Starts at 2 because the prop was looked up at level 1. Raising to 5 makes the calls 2,
        // 3, 4 and 5, and each must succeed. A second call for the same prop finds nothing at
        // level 1 if the first one raised it.
        for (int next = 2; next <= level; ++next) ASSERT_TRUE(found->UpLevel(next));
    }
};

TEST_F(AIBuildTest, FreeBuildingKeepsWithinItsCapsInATwentyPlaceRoom) {
    RoomController& room = BuildRoom(TwentyPlaceRoom());
    AIBuildController& plan = ComputerRoom(room);
    // The counts below depend on the number of places, so a changed room layout should fail here
    // first.
    ASSERT_EQ(Build(plan).GetTotalPlaceNumber(), 20);

    // Long enough to raise everything to its top level and fill every place.
    for (int step = 0; step < 400; ++step) {
        EXPECT_TRUE(plan.StartRandomBuild());
        // Refilled after every step, so apart from the first step money is never what holds a
        // build back.
        PurseOf(room).SetCoin(1'000'000);
        PurseOf(room).SetPower(1'000'000);
    }
    EXPECT_EQ(Build(plan).FindEmptyPlace(), nullptr) << "the room is full";
    // Consoles and mines must reach their cap of two exactly. The repair bench has only an upper
    // bound, as free building need not pick it.
    EXPECT_EQ(CountIn(room, kConsole), 2);
    EXPECT_EQ(CountIn(room, kMine), 2);
    // The special props share the places, so the brooms may not reach their cap.
    EXPECT_GE(CountIn(room, kBroom), 1);
    // Four is the cap for brooms.
    EXPECT_LE(CountIn(room, kBroom), 4);
    EXPECT_LE(CountIn(room, kRepairBench), 2);
    EXPECT_EQ(CountIn(room, kBed), 1);
    EXPECT_EQ(CountIn(room, kDoor), 1);
    EXPECT_TRUE(m_log.Contains(engine::LogSeverity::Log, "AI执行了 无建筑可升级"));
}

TEST_F(AIBuildTest, FreeBuildingUpgradesWheneverItCan) {
    RoomController& room = BuildRoom(world_test::XDoorRoom());
    AIBuildController& plan = ComputerRoom(room, false);
    hushvale::BaseCharactor& purse = PurseOf(room);
    // Bed and door raise each other's ceiling, so one of them can always go up a level.
    for (int step = 0; step < 8; ++step) {
        const std::vector<std::string> before = PropsIn(room);
        purse.SetCoin(1'000'000);
        purse.SetPower(1'000'000);
        plan.StartRandomBuild();
        const std::vector<std::string> after = PropsIn(room);
        // An unchanged number of props together with a changed list means that something went up a
        // level and nothing new was placed.
        ASSERT_EQ(after.size(), before.size()) << "step " << step << ": built instead of upgrading";
        EXPECT_NE(after, before) << "step " << step;
    }
}

TEST_F(AIBuildTest, FreeBuildingWithNothingAffordableDoesNothing) {
    RoomController& room = BuildRoom(world_test::XDoorRoom());
    AIBuildController& plan = ComputerRoom(room, false);
    const std::vector<std::string> before = PropsIn(room);
    // True does not mean that something was built: the call also returns it when there is nothing
    // to do, so the room and the log have to be checked.
    EXPECT_TRUE(plan.StartRandomBuild());
    EXPECT_EQ(PropsIn(room), before);
    EXPECT_TRUE(m_log.Contains(engine::LogSeverity::Log, "AI执行了 无建筑可升级"));
}

TEST_F(AIBuildTest, ABuildTaskInAFullRoomTakesAUseAndBuildsNothing) {
    RoomController& room = BuildRoom(world_test::YDoorRoom());
    AIBuildController& plan = ComputerRoom(room);
    // Each build takes the place just found, so the loop ends once FindEmptyPlace returns null.
    while (hushvale::UpLevelPlaceObj* place = Build(plan).FindEmptyPlace())
        Build(plan).BuildPropInRoom(*place, kMine);
    // The controller hands out pointers to these very elements through UnfinishedTasks, so the
    // vector must stay alive and unchanged in size while its tasks are loaded.
    const std::vector<AITaskConfig> tasks{BuildTask(kBroom, 2)};
    plan.LoadTasks(tasks);
    const std::vector<std::string> full = PropsIn(room);
    const int coins = PurseOf(room).Coin();

    plan.DoEnableAITask();
    EXPECT_EQ(PropsIn(room), full);
    EXPECT_EQ(PurseOf(room).Coin(), coins) << "nothing built, nothing paid";
    // One of the two uses is gone although nothing was built. Without that a task could hold up
    // the plan forever in a full room.
    ASSERT_EQ(plan.UnfinishedTasks().size(), 1u);
    plan.DoEnableAITask();
    EXPECT_TRUE(plan.UnfinishedTasks().empty()) << "both uses went on a full room";
}

TEST_F(AIBuildTest, ATaskIsChosenAsOftenAsItsCountAndAtLeastOnce) {
    RoomController& room = BuildRoom(TwentyPlaceRoom());
    AIBuildController& plan = ComputerRoom(room);
    const std::vector<AITaskConfig> three{BuildTask(kBroom, 3)};
    plan.LoadTasks(three);
    // Five turns for three uses: the last two find the list empty and must leave the room alone.
    for (int step = 0; step < 5; ++step) plan.DoEnableAITask();
    EXPECT_EQ(CountIn(room, kBroom), 3);
    EXPECT_TRUE(plan.UnfinishedTasks().empty());

    // The use is taken before the count is tested, so a count of 0 acts like 1. The first turn
    // adds the fourth broom and the second finds no task.
    const std::vector<AITaskConfig> none{BuildTask(kBroom, 0)};
    plan.LoadTasks(none);
    plan.DoEnableAITask();
    plan.DoEnableAITask();
    EXPECT_EQ(CountIn(room, kBroom), 4) << "a count of 0 is gone after its first use";
    EXPECT_TRUE(plan.UnfinishedTasks().empty());
}

TEST_F(AIBuildTest, UsesAreTakenOneAtATime) {
    RoomController& room = BuildRoom(world_test::XDoorRoom());
    AIBuildController& plan = ComputerRoom(room);
    const std::vector<AITaskConfig> tasks{BuildTask(kBroom, 3), BuildTask(kMine, 1)};
    plan.LoadTasks(tasks);
    // The call is not a mere query: each one takes a use and tells whether that was the last. With
    // a count of 3 the answers are false, false and true, and the third call also drops the task
    // from the unfinished list.
    EXPECT_FALSE(plan.CheckShoulRemoveEnableTask(tasks[0]));
    EXPECT_FALSE(plan.CheckShoulRemoveEnableTask(tasks[0]));
    EXPECT_TRUE(plan.CheckShoulRemoveEnableTask(tasks[0]));
    EXPECT_EQ(plan.UnfinishedTasks(), std::vector<const AITaskConfig*>{&tasks[1]});
}

TEST_F(AIBuildTest, PlanUpgradesAreFreeAndAMisshapenTaskIsNeverChosen) {
    RoomController& room = BuildRoom(world_test::XDoorRoom());
    AIBuildController& plan = ComputerRoom(room, false);
    AITaskConfig upgrade = BuildTask(kBed, 1);
    upgrade.targetLevel = 2;
    AITaskConfig leap = BuildTask(kDoor, 1);
    // From level 1 to 3 is neither a build nor a single step up, so the task is reported as an
    // error and not carried out.
    leap.targetLevel = 3;
    const std::vector<AITaskConfig> tasks{upgrade, leap};
    plan.LoadTasks(tasks);
    PurseOf(room).SetCoin(25);

    plan.DoEnableAITask();
    EXPECT_EQ(room.BedProp()->Level(), 2);
    // The same 25 coins as before the turn, since upgrades from the plan are not charged.
    EXPECT_EQ(PurseOf(room).Coin(), 25);
    EXPECT_TRUE(m_log.Contains(engine::LogSeverity::Error, "1铁门1任务不满足配置条件 开始等级1 目标等级3"));
    plan.DoEnableAITask();
    EXPECT_EQ(room.DoorObj()->Level(), 1);
    // The misshapen task stays in the list, so an unfinished task alone does not mean that a turn
    // will do something.
    EXPECT_EQ(plan.UnfinishedTasks().size(), 1u);
}

// One room to set up and the answer expected for it. The name becomes part of the test's name, so
// it must be unique and made of letters and digits.
struct RoomState {
    std::string name;
    int mines;
    int consoles;
    int bedLevel;
    int doorLevel;
    bool ready;
};

// AIBuildTest already brings the GoogleTest base class, so the parameter comes from
// WithParamInterface; TestWithParam would add that base a second time.
class PhaseSwitchTest : public AIBuildTest, public ::testing::WithParamInterface<RoomState> {};

TEST_P(PhaseSwitchTest, NeedsAMineTwoConsolesAndAStrongBedOrDoor) {
    const RoomState& state = GetParam();
    RoomController& room = BuildRoom(TwentyPlaceRoom());
    AIBuildController& plan = ComputerRoom(room);
    for (int i = 0; i < state.mines; ++i) Give(plan, kMine);
    for (int i = 0; i < state.consoles; ++i) Give(plan, kConsole);
    if (state.bedLevel > 1) Raise(plan, kBed, state.bedLevel);
    if (state.doorLevel > 1) Raise(plan, kDoor, state.doorLevel);

    EXPECT_EQ(plan.IsReadyForRandomBuild(), state.ready);
    // With no tasks left the plan is finished at once, so the state of the room alone decides
    // whether the phase changes.
    const std::vector<AITaskConfig> none;
    plan.LoadTasks(none);
    plan.StartBuild();
    // Two and a half build intervals leave time for two turns, with half an interval to spare so
    // that the check does not fall on the edge of one.
    Seconds(AIBuildController::kBuildSeconds * 2.5);
    EXPECT_EQ(plan.IsRandomPhase(), state.ready);
}

// The bed has to reach 5 or the door 6, and either will do. The last room is one level short on
// both. The other refused rooms have a strong enough door and lack a mine or a console, and a
// second mine does not make up for missing consoles.
INSTANTIATE_TEST_SUITE_P(Rooms, PhaseSwitchTest,
                         ::testing::Values(RoomState{"BedAtFive", 1, 2, 5, 1, true},
                                           RoomState{"DoorAtSix", 1, 2, 1, 6, true},
                                           RoomState{"TwoMinesNoConsole", 2, 0, 1, 6, false},
                                           RoomState{"OneConsole", 1, 1, 5, 6, false},
                                           RoomState{"NoMine", 0, 2, 5, 6, false},
                                           RoomState{"BedFourDoorFive", 1, 2, 4, 5, false}),
                         [](const ::testing::TestParamInfo<RoomState>& info) { return info.param.name; });

}  // namespace
}  // namespace survivor_test
