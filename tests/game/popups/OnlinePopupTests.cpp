/*
 * Drives the online popups through their buttons and checks what the match hears, and when.
 * Leaving and being eliminated both wait for the popup's close animation before they act, while
 * the error notice calls back at the press itself. The tests therefore step real time in pieces
 * smaller and larger than the 0.25 s animation and look at the recorded events in between. The
 * last test measures the loading spinner's angle while game time is stopped.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PopupTest.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/audio/QirMusicDefine.h"
#include "framework/windows/UIManager.h"
#include "game/data/LocalizationMgr.h"
#include "game/match/GameMain.h"
#include "game/match/GameResponse.h"
#include "game/popups/ExitGameHelper.h"
#include "game/popups/NetLoadingHelper.h"
#include "game/popups/NetTipHelper.h"
#include "game/popups/Panel_NetError.h"
#include "game/popups/Panel_NetLoading.h"
#include "game/popups/Panel_OnlineExitGame.h"
#include "game/popups/Panel_OnlineKilledGame.h"

namespace {

using hushvale::GameResponse;
using Heard = std::vector<std::string>;

// Longer than the close animation (0.25 s of real time).
constexpr double kClosed = 0.4;

class OnlinePopupTest : public popup_test::PopupTest {};

TEST_F(OnlinePopupTest, LeavingFromTheExitPopupWaitsForItToClose) {
    BeginMatch(false);
    auto* popup = ui().ShowWindow<hushvale::Panel_OnlineExitGame>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(TimeScale(), 1.0f) << "the match runs on behind it";
    EXPECT_FALSE(JoystickShown());
    // Lets the opening play out before the button is pressed, so the timing that follows belongs
    // to the closing alone.
    RealSeconds(kClosed);

    Press(*popup, "Panel/ExitButton");
    Press(*popup, "Panel/ExitButton");  // a second tap on a closing popup
    // 0.1 s falls inside the 0.25 s close animation, so nothing may have been raised yet. The next
    // wait brings the total to 0.5 s, and the list must then hold a single "exit fast" despite the
    // two taps.
    RealSeconds(0.1);
    EXPECT_TRUE(m_heard.empty());
    RealSeconds(kClosed);
    EXPECT_EQ(m_heard, (Heard{"exit fast"}));
    EXPECT_FALSE(Main().IsRunningGame());
    EXPECT_TRUE(IsShown("Panel_Main"));
}

TEST_F(OnlinePopupTest, AMatchThatEndsWhileTheExitPopupClosesIsNotLeftAgain) {
    BeginMatch(false);
    auto* popup = ui().ShowWindow<hushvale::Panel_OnlineExitGame>();
    RealSeconds(kClosed);
    Press(*popup, "Panel/ExitButton");
    // The match ends with no frame run since the press, so the leave is still pending at this
    // moment. The 1.2 s wait goes well past the close animation, where a leave that was not
    // dropped would add "exit fast" to the list.
    GameResponse::OnGameOver.Raise(true);
    RealSeconds(kClosed * 3);
    EXPECT_EQ(m_heard, (Heard{"over won"}));
    EXPECT_TRUE(IsShown("Panel_Finish"));
    EXPECT_FALSE(IsShown("Panel_Main"));
}

TEST_F(OnlinePopupTest, StayingLetsTheMatchGoOn) {
    BeginMatch(false);
    auto* popup = ui().ShowWindow<hushvale::Panel_OnlineExitGame>();
    RealSeconds(kClosed);
    Press(*popup, "Panel/CloseButton");
    EXPECT_TRUE(JoystickShown());
    EXPECT_TRUE(Main().IsRunningGame());
    EXPECT_TRUE(m_heard.empty());
    EXPECT_EQ(SoundsStarted(framework::QirMusicDefine::CloseWindow), 1u);
}

TEST_F(OnlinePopupTest, TheEliminatedPopupShowsThePlaceAndEndsTheMatchLostAfterClosing) {
    hushvale::LocalizationMgr::SetLanguage(hushvale::LanguageName::c_english);
    BeginMatch(false);
    // The death is raised before the popup opens. The rank text is read straight after ShowWindow
    // with no frame between, so the place has to be settled by the time the window is shown.
    GameResponse::OnCharactorDeath.Raise(nullptr, 0);
    auto* popup = ui().ShowWindow<hushvale::Panel_OnlineKilledGame>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->ManRankResultText()->text(), "You placed <color=red>#6</color>!");
    RealSeconds(kClosed);

    Press(*popup, "Panel/ExitButton");
    // 0.2 s is still inside the close animation and the next 0.2 s makes 0.4 s, past its end. The
    // result therefore has to appear between the two checks, once, with false for a lost match.
    RealSeconds(0.2);
    EXPECT_TRUE(m_gameOvers.empty()) << "not before the popup has closed";
    RealSeconds(0.2);
    EXPECT_EQ(m_gameOvers, std::vector<bool>{false});
    EXPECT_FALSE(Main().IsRunningGame());
}

TEST_F(OnlinePopupTest, KeepWatchingHidesTheEliminatedPopupAndResumes) {
    BeginMatch(false);
    auto* popup = ui().ShowWindow<hushvale::Panel_OnlineKilledGame>();
    RealSeconds(kClosed);
    // Stops time by hand, so that a time scale of 1 after the press shows that the watch button
    // itself resumed the match.
    hushvale::ExitGameHelper::ExitGameBefore(true);
    Press(*popup, "Panel/WatchButton");
    EXPECT_FALSE(ui().IsWindowShown<hushvale::Panel_OnlineKilledGame>());
    EXPECT_EQ(TimeScale(), 1.0f);
    EXPECT_TRUE(JoystickShown());
    RealSeconds(kClosed);
    EXPECT_TRUE(m_gameOvers.empty());
}

TEST_F(OnlinePopupTest, TheErrorNoticeRunsOnlyItsLatestCallbackAtOnceOnClose) {
    std::vector<std::string> called;
    size_t shows = 0;
    // Declared after shows, so it is destroyed before the counter that its lambda refers to.
    const engine::Connection counting =
        ui().onWindowShowImmediate().Subscribe([&shows](framework::Qir_AWindow&) { ++shows; });
    hushvale::NetTipHelper::ShowError([&called] { called.push_back("first"); });
    RealSeconds(kClosed);
    // The notice is still up from the first call. This one must replace the callback without
    // showing the window again, which is why the count below stays at 1.
    hushvale::NetTipHelper::ShowError([&called] { called.push_back("second"); });
    EXPECT_EQ(shows, 1u) << "shown once";

    auto* notice = ui().GetWindow<hushvale::Panel_NetError>();
    Press(*notice, "Panel/CloseButton");
    // No frame has run since the press, so the callback cannot have waited for the close
    // animation.
    EXPECT_EQ(called, std::vector<std::string>{"second"});
    EXPECT_TRUE(notice->gameObject().activeSelf()) << "its close animation is still playing";
    RealSeconds(kClosed);
    EXPECT_FALSE(notice->gameObject().activeSelf());
    EXPECT_EQ(called.size(), 1u);
}

TEST_F(OnlinePopupTest, TheSpinnerTurnsOnceASecondEvenOverAPauseAndStopsWhenHidden) {
    hushvale::NetLoadingHelper::Show(true);
    auto* loading = ui().GetWindow<hushvale::Panel_NetLoading>();
    ASSERT_TRUE(loading->IsShown());
    engine::Transform& spinner = loading->LoadingImg()->transform();
    EXPECT_TRUE(spinner.gameObject().activeSelf());
    // With game time stopped, only real time can move the spinner in the steps below.
    m_engine.time().SetTimeScale(0.0f);
    // One turn a second is 360 degrees, so each 0.2 s adds 72: 72, 144, then 216. Easing in or out
    // would miss these even steps.
    for (const float expected : {72.0f, 144.0f, 216.0f}) {
        RealSeconds(0.2);
        EXPECT_NEAR(spinner.localEulerAngles().z, expected, 0.5f) << "linear: a fifth of a turn in 0.2 s";
    }
    // A whole second adds one full turn, so the angle must come back to 216. Any rest between
    // turns would leave it short of that.
    RealSeconds(1.0);
    EXPECT_NEAR(spinner.localEulerAngles().z, 216.0f, 0.5f) << "no rest between turns";

    hushvale::NetLoadingHelper::Show(false);
    EXPECT_FALSE(spinner.gameObject().activeSelf());
    // Read after hiding rather than compared with 216, because the test asks only that the angle
    // no longer changes, not where it stops.
    const float stoppedAt = spinner.localEulerAngles().z;
    RealSeconds(0.5);
    EXPECT_EQ(spinner.localEulerAngles().z, stoppedAt);
}

}  // namespace
