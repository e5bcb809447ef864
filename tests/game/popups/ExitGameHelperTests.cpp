/*
 * Checks what ExitGameHelper does to a running match while a popup holds it and after the popup
 * lets it go on. The parameterised suite starts a match, puts the survivor in one of four states,
 * holds with a pause and resumes, then reads the time scale, joystick and map dragging. The
 * HoldTest cases cover a hold that leaves time running and actions wrapped for one match only.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "PopupTest.h"
#include "game/match/GameMain.h"
#include "game/match/GameResponse.h"
#include "game/popups/ExitGameHelper.h"
#include "game/survivors/BaseCharactor.h"

namespace {

using hushvale::ExitGameHelper;

// Where the player's survivor stands when a popup lets the match go on.
struct Resume {
    const char* name;
    bool inBed;
    bool dead;
    bool joystick;  // expected
    bool mapDrag;   // expected; dragging is left alone without a room
};
void PrintTo(const Resume& value, std::ostream* out) {
    *out << value.name;
}

class ResumeTest : public popup_test::PopupTest, public ::testing::WithParamInterface<Resume> {};

TEST_P(ResumeTest, TheJoystickAndDraggingFollowTheSurvivorAsItIsNow) {
    const Resume& state = GetParam();
    BeginMatch(state.inBed);
    // Death comes after BeginMatch, so with inBed set the survivor already has its room when it
    // dies. That separates DeadInBed, which still expects dragging, from DeadWithoutARoom, which
    // expects neither control.
    if (state.dead) Main().MineManCharactor()->SetDeath();
    ExitGameHelper::ExitGameBefore(true);
    ExitGameHelper::CancleExitGame();
    EXPECT_EQ(TimeScale(), 1.0f);
    EXPECT_EQ(JoystickShown(), state.joystick);
    EXPECT_EQ(MapDragOpen(), state.mapDrag);
}

INSTANTIATE_TEST_SUITE_P(Survivor, ResumeTest,
                         ::testing::Values(Resume{"Walking", false, false, true, false},
                                           Resume{"InBed", true, false, false, true},
                                           Resume{"DeadWithoutARoom", false, true, false, false},
                                           Resume{"DeadInBed", true, true, false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

using HoldTest = popup_test::PopupTest;

TEST_F(HoldTest, HoldingWithoutAPauseLeavesGameTimeRunning) {
    BeginMatch(true);
    // Dragging is opened by hand first, so the closed state checked below can only come from the
    // hold.
    SetMapDrag(true);
    ExitGameHelper::ExitGameBefore(false);
    EXPECT_EQ(TimeScale(), 1.0f);
    EXPECT_FALSE(JoystickShown());
    EXPECT_FALSE(MapDragOpen());
}

TEST_F(HoldTest, ALateActionRunsOnlyInTheMatchItWasMadeIn) {
    BeginMatch(false);
    int runs = 0;
    const auto inThisMatch = ExitGameHelper::WhileSameMatch([&runs] { ++runs; });
    inThisMatch();
    EXPECT_EQ(runs, 1);
    // Made in the running match but not yet run when that match ends, like an action still waiting
    // on an animation. The count staying at 1 covers both this one and the earlier wrapper, which
    // had already worked once.
    const auto cleared = ExitGameHelper::WhileSameMatch([&runs] { ++runs; });
    hushvale::GameResponse::OnGameExitFast.Raise();
    cleared();
    inThisMatch();
    EXPECT_EQ(runs, 1);
}

}  // namespace
