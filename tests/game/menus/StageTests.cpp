/*
 * Checks the stage list against the saved progress: which stages are open, what a press on a
 * locked one does, and that an open one leads to the lobby once. The save is set before the list
 * is shown, since the locks are read from the opened list. Starting a stage is observed from
 * several sides: the controller's current level, the windows shown and the lines in the log.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "MenuTest.h"
#include "engine/ui/Text.h"
#include "game/data/GameData.h"
#include "game/match/GameResponse.h"
#include "game/match/OneNightController.h"
#include "game/menus/Panel_Main.h"
#include "game/menus/Panel_Match.h"
#include "game/menus/Panel_Stage.h"
#include "game/menus/StageButton.h"
#include "game/popups/Panel_Tip.h"

namespace menus_test {
namespace {

using hushvale::Panel_Match;
using hushvale::Panel_Stage;
using hushvale::StageButton;

// The number of buttons the list must hold; it has to change together with the stages in the
// game's data.
constexpr size_t kShippedStages = 10;

class StageTest : public MenuTest {
protected:
    Panel_Stage& OpenList() {
        Show<hushvale::Panel_Main>();
        Panel_Stage& list = Show<Panel_Stage>();
        Seconds(0.5);
        return list;
    }
    static std::vector<bool> Locks(const Panel_Stage& list) {
        std::vector<bool> locks;
        for (const StageButton* button : list.Buttons()) locks.push_back(button->IsLocked());
        return locks;
    }
    // Counts the log lines that hold the press message for the stage; a line adds one at most.
    int StartsLogged(int stage) {
        int starts = 0;
        for (const auto& entry : m_log.Entries())
            starts += entry.line.find("我点击了" + std::to_string(stage)) != std::string::npos;
        return starts;
    }
};

struct ProgressCase {
    int savedStage;
    // How many stages, counted from the first, must be unlocked.
    size_t open;
};

void PrintTo(const ProgressCase& c, std::ostream* out) {
    *out << "stage " << c.savedStage;
}

class StageProgressTest : public StageTest, public ::testing::WithParamInterface<ProgressCase> {};

TEST_P(StageProgressTest, StagesUpToTheSavedOneAreOpenAndTheRestLocked) {
    save().stage = GetParam().savedStage;
    const Panel_Stage& list = OpenList();
    // Starts with everything locked and then opens the front: a saved stage of 3 gives three false
    // values followed by seven true ones.
    std::vector<bool> expected(kShippedStages, true);
    for (size_t i = 0; i < GetParam().open; ++i) expected[i] = false;
    EXPECT_EQ(Locks(list), expected);
    const auto buttons = list.Buttons();
    ASSERT_EQ(buttons.size(), kShippedStages);
    // The locked and the open face carry separate labels, so the text is read from the face in
    // use. The first and last buttons are enough to show that numbering runs from 1 to 10.
    for (size_t i : {size_t{0}, kShippedStages - 1}) {
        const char* face = buttons[i]->IsLocked() ? "Lock/Label" : "Open/Label";
        EXPECT_EQ(buttons[i]->transform().Find(face)->gameObject().GetComponent<engine::Text>()->text(),
                  "Level " + std::to_string(i + 1));
    }
}

// 25 lies beyond the last stage and must simply leave all ten open.
INSTANTIATE_TEST_SUITE_P(Saved, StageProgressTest,
                         ::testing::Values(ProgressCase{1, 1}, ProgressCase{3, 3}, ProgressCase{10, 10},
                                           ProgressCase{25, 10}),
                         [](const auto& info) { return "Stage" + std::to_string(info.param.savedStage); });

TEST_F(StageTest, ALockedStageStartsNothing) {
    Panel_Stage& list = OpenList();
    // Index 1 is stage 2. No progress is set in this test, so it rests on a fresh save having
    // stage 2 locked.
    Click(list.Buttons()[1]->ShownButton());
    EXPECT_TRUE(Shown<Panel_Stage>());
    EXPECT_FALSE(Shown<Panel_Match>());
    // 0 is the level id while no stage has been chosen.
    EXPECT_EQ(hushvale::OneNightController::Instance()->CurrentLvID(), 0);
    EXPECT_EQ(StartsLogged(2), 1) << "the press is logged";
    const hushvale::Panel_Tip* tip = ui().GetWindow<hushvale::Panel_Tip>();
    EXPECT_TRUE(tip->IsTipRunning());
    EXPECT_EQ(tip->TipText()->text(), "Win the stage before this one to open it.");
}

TEST_F(StageTest, ReopenedSeveralTimesTheChosenStageStartsOnceThroughTheLobby) {
    save().stage = 2;
    // Opens and closes the list three times first: a press handler added anew at each showing
    // would make the later single press count several times.
    for (int showing = 0; showing < 3; ++showing) {
        OpenList();
        PressBack();
        Seconds(0.5);
        ASSERT_FALSE(Shown<Panel_Stage>());
    }
    int lobbies = 0;
    Panel_Stage& list = OpenList();
    // Counting begins after the list is up, so only windows shown by the press are seen. The
    // comparison adds 1 for the lobby and 0 for other windows.
    ui().onWindowShowImmediate().Subscribe(list, [&lobbies](framework::Qir_AWindow& window) {
        lobbies += window.className() == "Panel_Match";
    });
    Click(list.Buttons()[1]->ShownButton());
    Seconds(0.5);
    EXPECT_EQ(hushvale::OneNightController::Instance()->CurrentLvID(), 2);
    EXPECT_TRUE(Shown<Panel_Match>());
    EXPECT_FALSE(Shown<Panel_Stage>());
    EXPECT_FALSE(Shown<hushvale::Panel_Main>());
    EXPECT_EQ(lobbies, 1);
    EXPECT_EQ(StartsLogged(2), 1);
}

}  // namespace
}  // namespace menus_test
