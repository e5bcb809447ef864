/*
 * Follows the pause window from opening to each way out of it: continue, back to the lobby, and
 * the back key. Opening it stops game time and takes the controls away; every way out has to put
 * the time scale back to 1. The tests compare game time with the real time stepped by the fixture
 * and read the order of the pause and exit events from m_heard.
 */
#include <gtest/gtest.h>

#include "PopupTest.h"
#include "engine/input/Input.h"
#include "framework/audio/QirMusicDefine.h"
#include "framework/windows/UIManager.h"
#include "game/match/GameMain.h"
#include "game/popups/ExitGameHelper.h"
#include "game/popups/Panel_Pause.h"
#include "game/survivors/BaseCharactor.h"

namespace {

using hushvale::ExitGameHelper;
using hushvale::Panel_Pause;
using Heard = std::vector<std::string>;

class PauseTest : public popup_test::PopupTest {
protected:
    Panel_Pause& ShowPause() {
        Panel_Pause* pause = ui().ShowWindow<Panel_Pause>();
        EXPECT_NE(pause, nullptr);
        return *pause;
    }
    double GameTime() { return m_engine.time().timeAsDouble(); }
};

TEST_F(PauseTest, PauseStopsGameTimeAndContinueResumesItExactly) {
    BeginMatch(false);
    ASSERT_TRUE(JoystickShown());
    Panel_Pause& pause = ShowPause();
    EXPECT_EQ(TimeScale(), 0.0f);
    EXPECT_FALSE(JoystickShown());
    // Taken while the time scale is 0. After 3 s of real time it must be exactly equal, so even
    // one frame of game time would fail the test.
    const double frozenAt = GameTime();
    RealSeconds(3.0);
    EXPECT_EQ(GameTime(), frozenAt) << "no game time passes under the pause";

    Press(pause, "Panel/ContinueButton");
    EXPECT_FALSE(pause.IsShown());
    EXPECT_EQ(TimeScale(), 1.0f);
    EXPECT_TRUE(JoystickShown()) << "the survivor walks without a room";
    EXPECT_EQ(m_heard, (Heard{"pause on", "pause off"}));
    RealSeconds(0.5);
    // Half a second of real time after resuming must add half a second of game time. The 3 s spent
    // under the pause must not be caught up.
    EXPECT_NEAR(GameTime(), frozenAt + 0.5, 1e-6);
    EXPECT_EQ(SoundsStarted(framework::QirMusicDefine::OkButton), 1u);
}

TEST_F(PauseTest, PausingTwiceAndResumingTwiceEndsRunning) {
    BeginMatch(false);
    ShowPause();
    Panel_Pause& pause = ShowPause();  // already shown: nothing happens again
    EXPECT_EQ(TimeScale(), 0.0f);
    Press(pause, "Panel/ContinueButton");
    // The button has already resumed the match, so this second resume has nothing to undo. It must
    // neither raise another "pause off" nor disturb the next pause, which is why the list below
    // holds exactly two on and off pairs.
    ExitGameHelper::CancleExitGame();
    EXPECT_EQ(TimeScale(), 1.0f);
    ShowPause();
    EXPECT_EQ(TimeScale(), 0.0f);
    Press(pause, "Panel/ContinueButton");
    EXPECT_EQ(TimeScale(), 1.0f);
    EXPECT_EQ(m_heard, (Heard{"pause on", "pause off", "pause on", "pause off"}));
}

TEST_F(PauseTest, InBedThePauseHoldsMapDraggingAndContinueOpensIt) {
    BeginMatch(true);
    Panel_Pause& pause = ShowPause();
    EXPECT_FALSE(MapDragOpen());
    EXPECT_FALSE(JoystickShown());
    Press(pause, "Panel/ContinueButton");
    EXPECT_TRUE(MapDragOpen());
    EXPECT_FALSE(JoystickShown()) << "a survivor in bed does not walk";
}

TEST_F(PauseTest, LeavingEndsThePauseFirstThenAbandonsTheMatchOnce) {
    BeginMatch(true);
    Panel_Pause& pause = ShowPause();
    Press(pause, "Panel/BackButton");
    // The order matters: listeners hear that the pause is over before they hear that the match is
    // abandoned, and each event comes once.
    EXPECT_EQ(m_heard, (Heard{"pause on", "pause off", "exit fast"}));
    EXPECT_FALSE(Main().IsRunningGame());
    EXPECT_EQ(TimeScale(), 1.0f);
    EXPECT_FALSE(JoystickShown());
    // The lobby and game windows are looked at only after a second of frames, while the events and
    // the time scale above must be right at the press.
    RealSeconds(1.0);
    EXPECT_TRUE(IsShown("Panel_Main"));
    EXPECT_FALSE(IsShown("Panel_Game"));
    EXPECT_TRUE(m_gameOvers.empty()) << "an abandoned match has no result";
    EXPECT_EQ(SoundsStarted(framework::QirMusicDefine::CommonConfirm), 1u);
}

TEST_F(PauseTest, TheBackKeyGoesOn) {
    BeginMatch(false);
    Panel_Pause& pause = ShowPause();
    RealSeconds(0.1);
    // Makes sure the pause is the top window before Escape is sent, so a pass means that the key
    // closed this window.
    ASSERT_EQ(ui().GetCurrentTopWindow(), &pause);
    engine::Input::Of(m_engine).InjectKeyDown(engine::Key::Escape);
    RealSeconds(0.1);
    EXPECT_FALSE(pause.IsShown());
    EXPECT_EQ(TimeScale(), 1.0f);
}

}  // namespace
