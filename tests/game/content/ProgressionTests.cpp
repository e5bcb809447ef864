// Looks, stages, pets, the life story, the tutorial and the AI building plan hold what
// the menus, the matchmaking, the tutorial and the computer survivors expect.

#include <algorithm>
#include <set>
#include <string>

#include "PrerequisiteClosure.h"
#include "ShippedConfigTest.h"
#include "game/match/EnumNames.h"

namespace {

using hushvale::AITaskConfig;

constexpr int kGhostOutSecond = 31;
constexpr int kMaxStageGhosts = 6;
// A room has 4 to 8 build places plus the one beside the bed (docs/levels.md).
constexpr int kFewestFreePlaces = 5;

TEST_F(ShippedConfigTest, BothSidesHaveLooksToChooseFrom) {
    EXPECT_GE(Config().GetAllCharactors().size(), 4u);
    EXPECT_GE(Config().GetAllGhostCharactors().size(), 3u);
}

TEST_F(ShippedConfigTest, StagesAreNumberedInOrderAndGetHarder) {
    const auto& stages = Config().GetStageConfig()->stageList;
    ASSERT_GE(stages.size(), 10u);
    int timeBefore = 0;
    size_t ghostsBefore = 0;
    int strengthBefore = 0;
    for (size_t i = 0; i < stages.size(); ++i) {
        const hushvale::Stage& stage = stages[i];
        const std::string at = "stage " + std::to_string(stage.ID);
        EXPECT_EQ(stage.ID, static_cast<int>(i) + 1) << "the list shows stages in authored order";
        EXPECT_GT(stage.stageTimeMax, kGhostOutSecond) << at;
        EXPECT_GE(stage.stageTimeMax, timeBefore) << at;
        ASSERT_GE(stage.ghostInfos.size(), 1u) << at;
        EXPECT_LE(stage.ghostInfos.size(), static_cast<size_t>(kMaxStageGhosts)) << at;
        EXPECT_GE(stage.ghostInfos.size(), ghostsBefore) << at;
        // A ghost finds its difficulty by its roster id: two alike would share one.
        std::set<int> ids;
        int strength = 0;
        for (const auto& ghost : stage.ghostInfos) {
            EXPECT_TRUE(ids.insert(ghost.charactorID).second) << at << " ghost " << ghost.charactorID;
            EXPECT_NE(ghost.difficulty, hushvale::GhostAILevel::Level2Man) << at;
            strength += static_cast<int>(ghost.difficulty) + 1;
        }
        EXPECT_GE(strength, strengthBefore) << at;
        timeBefore = stage.stageTimeMax;
        ghostsBefore = stage.ghostInfos.size();
        strengthBefore = strength;
    }
}

TEST_F(ShippedConfigTest, PetIdsArePositiveSoAFreshSaveEquipsNone) {
    // A new save holds pet choice 0, and any id of 0 or more makes a pet.
    ASSERT_FALSE(Config().GetAllPetConfig().empty());
    for (const auto& pet : Config().GetAllPetConfig()) EXPECT_GT(pet.petId, 0) << pet.name_englishKey;
}

TEST_F(ShippedConfigTest, TheLifeStoryHasOneRowPerCounterInOrder) {
    const auto& rows = Config().GetAllLifeStoryConfig();
    const auto counters = hushvale::EnumEntries<hushvale::StoryType>();
    ASSERT_EQ(rows.size(), counters.size());
    for (size_t i = 0; i < rows.size(); ++i) EXPECT_EQ(rows[i].mType, counters[i].value) << i;
}

TEST_F(ShippedConfigTest, TheTutorialStartsWithTakingARoom) {
    const auto& tasks = Config().GetAllTutorialTask();
    ASSERT_FALSE(tasks.empty());
    // Task 1 alone is judged by holding a room.
    EXPECT_EQ(tasks.front().taskID, 1);
    std::set<int> ids;
    for (const auto& task : tasks) {
        EXPECT_TRUE(ids.insert(task.taskID).second) << "task " << task.taskID << " twice";
        EXPECT_GE(task.singleTutorial.number, 1) << "task " << task.taskID;
        EXPECT_GE(task.singleTutorial.specialCoin, 0) << "task " << task.taskID;
    }
}

TEST_F(ShippedConfigTest, TheAIPlanIsMadeOfBuildAndUpgradeSteps) {
    const auto& plan = Config().GetAllAIBuildTask();
    ASSERT_FALSE(plan.empty());
    for (const AITaskConfig& task : plan) {
        EXPECT_TRUE(task.isBuildTask() || task.IsUpgradeTask())
            << task.GetPropName() << " " << task.beginLevel << "->" << task.targetLevel;
    }
}

TEST_F(ShippedConfigTest, TheAIPlanReachesFreeBuilding) {
    PrerequisiteClosure room(Config());
    room.ReachByPlan(Config().GetAllAIBuildTask());
    // The conditions under which the computer survivor leaves its plan for good.
    EXPECT_GE(room.Built(kMine), 1);
    EXPECT_GE(room.Built(kConsole), 2);
    EXPECT_TRUE(room.Level(kBed) >= 5 || room.Level(kDoor) >= 6)
        << "bed " << room.Level(kBed) << ", door " << room.Level(kDoor);
}

TEST_F(ShippedConfigTest, TheAIPlanBuildsNoMoreThanTheSmallestRoomHolds) {
    // A build step in a full room is used up without building; the plan would stall.
    int builds = 0;
    for (const AITaskConfig& task : Config().GetAllAIBuildTask()) {
        if (task.isBuildTask()) builds += std::max(task.taskCount, 1);
    }
    EXPECT_LE(builds, kFewestFreePlaces);
}

}  // namespace
