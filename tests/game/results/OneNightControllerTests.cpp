/*
 * Checks how OneNightController starts a stage: it looks the id up in the stage table held by
 * ConfigController, makes that stage current, and answers questions about ghost count and
 * difficulty from it. Tests hand over a table built in code through UseStages and then call
 * StartOneNightLevel; without a table every stage is refused. The plain fixture needs just an
 * engine, while the window fixture also loads atlases and panels to see which windows a start
 * opens and closes. Each test has its own engine, so no stage carries over from the test before.
 */
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/RenderSystem.h"
#include "framework/atlases/AtlasMgr.h"
#include "framework/windows/UIManager.h"
#include "game/menus/Panel_Stage.h"
#include "game/match/BootWindows.h"
#include "game/data/ConfigController.h"
#include "game/match/OneNightController.h"
#include "game/menus/Panel_Main.h"
#include "game/menus/Panel_Match.h"

namespace {

using hushvale::ConfigController;
using hushvale::GhostAILevel;
using hushvale::OneNightController;
using hushvale::Stage;
using hushvale::StageConfig;
using hushvale::StageGhostInfo;

// Entry i of a made stage gets the id 100 + i, so StageWithGhosts(1, 2) lists ghosts 100 and 101.
constexpr int kGhostIdBase = 100;

// The time limit follows from the id (stage 3 gets 180), so a test can tell which stage it was
// given. The ghosts are LevelHigh because an unlisted ghost answers LevelLow, which keeps a found
// entry apart from the fallback.
Stage StageWithGhosts(int id, int ghostCount) {
    Stage stage{.ID = id, .stageTimeMax = 60 * id, .ghostInfos = {}};
    for (int i = 0; i < ghostCount; ++i)
        stage.ghostInfos.push_back(
            {.charactorID = kGhostIdBase + i, .ghostConfigID = 1, .difficulty = GhostAILevel::LevelHigh});
    return stage;
}

class OneNightControllerTest : public ::testing::Test {
protected:
    // Replaces the stage table as a load would.
    void UseStages(std::vector<Stage> stages) {
        auto table = std::make_unique<StageConfig>();
        table->stageList = std::move(stages);
        // Runs while the table is still local, so ConfigController receives one that is already
        // processed.
        table->Process();
        ConfigController::Instance()->stageConfig = std::move(table);
    }
    OneNightController& controller() { return *OneNightController::Instance(); }

    // Declared first and so destroyed last: the sink is there while the renderer and the engine
    // start and shut down.
    engine::CapturingLogSink m_log;
    // Before the engine: the atlases the engine's scene holds give their pages back to it.
    engine::NullRenderer m_renderer;
    engine::Engine m_engine;
};

struct GhostCountCase {
    int entries;
    int ghostNum;
};
// GoogleTest finds this by argument type and uses it to print the parameter; without it a failure
// would show raw bytes.
void PrintTo(const GhostCountCase& value, std::ostream* out) {
    *out << value.entries << " entries";
}

// WithParamInterface adds the parameter alone. TestWithParam would bring in a second
// ::testing::Test base beside the fixture's own.
class GhostNumTest : public OneNightControllerTest, public ::testing::WithParamInterface<GhostCountCase> {};

TEST_P(GhostNumTest, IsTheStagesGhostCountWithinTheRosterPlaces) {
    UseStages({StageWithGhosts(3, GetParam().entries)});
    ASSERT_TRUE(controller().StartOneNightLevel(3));
    EXPECT_EQ(controller().GhostNum(), GetParam().ghostNum);
    EXPECT_EQ(controller().CurrentLvID(), 3);
    ASSERT_NE(controller().CurrentStage(), nullptr);
    EXPECT_EQ(controller().CurrentStage()->stageTimeMax, 180);
    // The limit applies to GhostNum alone: with 9 entries it answers 6, while the current stage
    // still lists 9.
    EXPECT_EQ(controller().CurrentStage()->ghostInfos.size(), static_cast<size_t>(GetParam().entries))
        << "the entries themselves are kept whole";
}

// 9 is cut to 6 and 0 is raised to 1; 1 and 6 are the two bounds, and 4 passes through unchanged.
INSTANTIATE_TEST_SUITE_P(Counts, GhostNumTest,
                         ::testing::Values(GhostCountCase{9, 6}, GhostCountCase{0, 1}, GhostCountCase{1, 1},
                                           GhostCountCase{4, 4}, GhostCountCase{6, 6}));

TEST_F(OneNightControllerTest, NothingIsSetBeforeTheFirstStage) {
    EXPECT_EQ(controller().CurrentStage(), nullptr);
    EXPECT_EQ(controller().CurrentLvID(), 0);
    EXPECT_EQ(controller().GhostNum(), 0);
    EXPECT_EQ(controller().GetGhostDifficulty(kGhostIdBase), GhostAILevel::LevelLow);
}

// Ghost 7 is listed twice, as medium and then as high, so a lookup that let the later entry win
// would answer LevelHigh.
TEST_F(OneNightControllerTest, GhostDifficultyComesFromTheFirstMatchingEntry) {
    Stage stage = StageWithGhosts(1, 0);
    stage.ghostInfos = {{.charactorID = 7, .ghostConfigID = 1, .difficulty = GhostAILevel::LevelMedium},
                        {.charactorID = 8, .ghostConfigID = 2, .difficulty = GhostAILevel::Level2Man},
                        {.charactorID = 7, .ghostConfigID = 3, .difficulty = GhostAILevel::LevelHigh}};
    UseStages({stage});
    ASSERT_TRUE(controller().StartOneNightLevel(1));
    EXPECT_EQ(controller().GetGhostDifficulty(7), GhostAILevel::LevelMedium);
    EXPECT_EQ(controller().GetGhostDifficulty(8), GhostAILevel::Level2Man);
    EXPECT_EQ(controller().GetGhostDifficulty(9), GhostAILevel::LevelLow) << "not listed";
}

// Stage 2 is started first so that a half-done refusal would show, as id 42, a null stage or a
// different ghost count.
TEST_F(OneNightControllerTest, AStageTheTableLacksIsRefusedAndChangesNothing) {
    UseStages({StageWithGhosts(1, 2), StageWithGhosts(2, 5)});
    ASSERT_TRUE(controller().StartOneNightLevel(2));

    EXPECT_FALSE(controller().StartOneNightLevel(42));

    EXPECT_TRUE(m_log.Contains(engine::LogSeverity::Error, "stage 42: no such stage"));
    EXPECT_EQ(controller().CurrentLvID(), 2);
    ASSERT_NE(controller().CurrentStage(), nullptr);
    EXPECT_EQ(controller().CurrentStage()->ID, 2);
    EXPECT_EQ(controller().GhostNum(), 5);
}

TEST_F(OneNightControllerTest, WithoutAStageTableEveryStageIsRefused) {
    EXPECT_FALSE(controller().StartOneNightLevel(1));
    EXPECT_EQ(controller().CurrentStage(), nullptr);
}

// The second UseStages puts an empty table in place of the one the stage came from, so the current
// stage must not depend on that table. Ghost 101 still answers LevelHigh, not the LevelLow of an
// unlisted ghost.
TEST_F(OneNightControllerTest, TheStageIsKeptWhenTheTableIsReplaced) {
    UseStages({StageWithGhosts(1, 2)});
    ASSERT_TRUE(controller().StartOneNightLevel(1));
    UseStages({});
    ASSERT_NE(controller().CurrentStage(), nullptr);
    EXPECT_EQ(controller().CurrentStage()->ghostInfos.size(), 2u);
    EXPECT_EQ(controller().GetGhostDifficulty(kGhostIdBase + 1), GhostAILevel::LevelHigh);
}

// The shipped window templates and atlases, as at boot.
class OneNightWindowsTest : public OneNightControllerTest {
protected:
    static constexpr double kFrame = 1.0 / 60.0;
    // Half a second at 60 frames a second; the longest wait for the atlases and the fixed wait
    // after a window change.
    static constexpr int kSettleFrames = 30;

    void SetUp() override {
        hushvale::BootWindows::EnsureRegistered();
        m_engine.AddService<engine::RenderSystem>(m_engine, m_renderer);
        framework::AtlasMgr& atlases = *framework::AtlasMgr::Instance();
        atlases.StartRoutine(atlases.Load());
        // The load is a routine that moves on as the engine steps. The frame limit turns a load
        // that never ends into a failed assertion instead of a hang.
        for (int frame = 0; frame < kSettleFrames && !atlases.isDone(); ++frame) m_engine.Step(kFrame);
        ASSERT_TRUE(atlases.isDone());
        hushvale::BootWindows::PreLoad(ui());
        ui().ShowWindow<hushvale::Panel_Main>();
        ui().ShowWindow<hushvale::Panel_Stage>();
        Settle();
        // Stage 1 is the one stage in the table, so the refusal test can ask for stage 5.
        UseStages({StageWithGhosts(1, 2)});
    }
    void Settle() {
        for (int frame = 0; frame < kSettleFrames; ++frame) m_engine.Step(kFrame);
    }
    framework::UIManager& ui() { return *framework::UIManager::Instance(); }
};

TEST_F(OneNightWindowsTest, StartingAStageLeavesTheMenusForMatchmaking) {
    ASSERT_TRUE(controller().StartOneNightLevel(1));
    Settle();
    EXPECT_FALSE(ui().IsWindowShown<hushvale::Panel_Main>());
    EXPECT_FALSE(ui().IsWindowShown<hushvale::Panel_Stage>());
    EXPECT_TRUE(ui().IsWindowShown<hushvale::Panel_Match>());
}

TEST_F(OneNightWindowsTest, ARefusedStageLeavesTheStageListOpen) {
    EXPECT_FALSE(controller().StartOneNightLevel(5));
    Settle();
    EXPECT_TRUE(ui().IsWindowShown<hushvale::Panel_Stage>());
    EXPECT_FALSE(ui().IsWindowShown<hushvale::Panel_Match>());
}

}  // namespace
