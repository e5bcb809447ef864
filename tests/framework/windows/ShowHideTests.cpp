/*
 * Checks showing and hiding: the order of the hooks, the shown list, the completion callbacks, the
 * events and the lock held while a window animates. Plain windows finish a show or hide within the
 * call. AnimatedPopup keeps its completions in pendingEnter and pendingExit, so a test can act in
 * the middle of an animation and end it by calling them. TweenedPopup runs real tweens and needs
 * frames to pass. The journal holds the hooks, and tests clear it before the step whose hooks they
 * compare.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TestWindows.h"
#include "WindowFixture.h"
#include "engine/core/Scene.h"

namespace window_test {
namespace {

using framework::Qir_AWindow;
using framework::Qir_WindowParam;
using ::testing::ElementsAre;

// Adds event counters to the fixture. They stay at zero until WatchEvents is called, so a test
// chooses where counting starts by where it calls it.
class ShowHideTest : public WindowFixture {
protected:
    // Counts each window event by kind.
    void WatchEvents() {
        ui().onWindowShowImmediate().Subscribe([this](Qir_AWindow&) { ++m_shows; }).Release();
        ui().onWindowHideImmediate().Subscribe([this](Qir_AWindow&) { ++m_hides; }).Release();
    }

    int m_shows = 0;
    int m_hides = 0;
};

TEST_F(ShowHideTest, ShowRunsTheHooksInOrderThenListsTheWindowAsShown) {
    WatchEvents();
    int completions = 0;
    auto data = std::make_shared<Qir_WindowParam>("hello");
    PopupA* popup = ui().ShowWindow<PopupA>([&] { ++completions; }, data);

    ASSERT_NE(popup, nullptr);
    // The order is fixed in full: each step reaches the window first and its listener second. The
    // mask is added between initialisation and OnBeforeShow, so a window can rely on it in its
    // show hooks.
    EXPECT_THAT(Journal(),
                ElementsAre("PopupA.OnCreated", "PopupA.OnInit", "Listener.OnWindowInit", "PopupA.OnInitEnd",
                            "Listener.OnWindowInitEnd", "PopupA.OnAddBgMask", "PopupA.OnBeforeShow",
                            "Listener.OnWindowBeforeShow", "PopupA.OnShow", "Listener.OnWindowShow",
                            "PopupA.OnAfterShow", "Listener.OnWindowAfterShow"));
    // Compares pointers, so the window must receive the very object the caller passed.
    EXPECT_EQ(popup->lastShowData(), data);
    EXPECT_TRUE(popup->IsShown());
    EXPECT_FALSE(popup->IsLock());
    EXPECT_TRUE(popup->gameObject().activeSelf());
    EXPECT_TRUE(ui().IsWindowShown<PopupA>());
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(m_shows, 1);
}

TEST_F(ShowHideTest, ShowingAShownWindowAnswersItAndDoesNothingElse) {
    PopupA* first = ui().ShowWindow<PopupA>();
    // Subscribed after the first show, so m_shows stays 0 unless the second request raises an
    // event of its own.
    WatchEvents();
    Journal().clear();
    int completions = 0;

    EXPECT_EQ(ui().ShowWindow<PopupA>([&] { ++completions; }), first);
    EXPECT_TRUE(Journal().empty());
    // The callback of an ignored request is dropped, not called at once and not kept for later.
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(m_shows, 0);
}

TEST_F(ShowHideTest, HideRunsTheHooksDeactivatesAndUnlists) {
    PopupA* popup = ui().ShowWindow<PopupA>();
    WatchEvents();
    Journal().clear();
    int completions = 0;

    ui().HideWindow<PopupA>([&] { ++completions; });

    // Hiding mirrors showing in three steps, and again the window hears each one before its
    // listener.
    EXPECT_THAT(Journal(),
                ElementsAre("PopupA.OnBeforeHide", "Listener.OnWindowBeforeHide", "PopupA.OnHide",
                            "Listener.OnWindowHide", "PopupA.OnAfterHide", "Listener.OnWindowAfterHide"));
    EXPECT_FALSE(popup->IsShown());
    EXPECT_FALSE(popup->IsLock());
    EXPECT_FALSE(popup->gameObject().activeSelf());
    EXPECT_FALSE(ui().IsWindowShown<PopupA>());
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(m_hides, 1);

    ui().HideWindow<PopupA>([&] { ++completions; });
    EXPECT_EQ(completions, 1) << "hiding a hidden window is ignored";
    EXPECT_EQ(m_hides, 1);
}

TEST_F(ShowHideTest, AShowsCompletionMayHideTheWindowAtOnce) {
    // The callback runs inside ShowWindow, before popup has been assigned, so it has to reach the
    // window through the manager. By then the window must already be listed and unlocked, or the
    // hide would be ignored.
    PopupA* popup = ui().ShowWindow<PopupA>([this] { ui().HideWindow<PopupA>(false); });
    EXPECT_FALSE(popup->IsShown());
    EXPECT_FALSE(popup->gameObject().activeSelf());
    EXPECT_FALSE(ui().IsWindowShown<PopupA>()) << "the hide was not lost to the show still under way";
}

TEST_F(ShowHideTest, ShowAndHideByWindowObjectAndByClass) {
    // The class can also be given as a runtime object, for callers that do not know the type at
    // compile time. Both routes must lead to the same instance.
    const auto& type = framework::Qir_WindowClass::Of<NormalA>();
    Qir_AWindow* window = ui().ShowWindow(type);
    ASSERT_NE(window, nullptr);
    ui().HideWindow(*window, false);
    EXPECT_FALSE(window->IsShown());
    EXPECT_EQ(ui().ShowWindow(type), window);
    ui().HideWindow(type);
    EXPECT_FALSE(window->IsShown());
}

TEST_F(ShowHideTest, AShowDuringTheEnterAnimationIsIgnoredAndSoIsAHide) {
    int completions = 0;
    AnimatedPopup* popup = ui().ShowWindow<AnimatedPopup>([&] { ++completions; });
    // A stored completion means the animation has begun and not yet ended. In that state the
    // window counts as shown but is locked, and neither OnAfterShow nor the callback has run.
    ASSERT_TRUE(popup->pendingEnter);
    EXPECT_TRUE(popup->IsShown());
    EXPECT_TRUE(popup->IsLock());
    EXPECT_EQ(JournalCount("AnimatedPopup.OnAfterShow"), 0u);
    EXPECT_EQ(completions, 0);
    Journal().clear();

    // The request still answers the window, but its hooks do not run a second time.
    EXPECT_EQ(ui().ShowWindow<AnimatedPopup>(), popup);
    ui().HideWindow<AnimatedPopup>(false);
    EXPECT_TRUE(Journal().empty());
    EXPECT_TRUE(ui().IsWindowShown<AnimatedPopup>());

    // Stands for the end of the animation: OnAfterShow runs, the lock opens and the first caller's
    // callback fires.
    popup->pendingEnter();
    EXPECT_THAT(JournalOf("AnimatedPopup."), ElementsAre("AnimatedPopup.OnAfterShow"));
    EXPECT_FALSE(popup->IsLock());
    EXPECT_EQ(completions, 1);

    ui().HideWindow<AnimatedPopup>(false);
    EXPECT_FALSE(popup->IsShown()) << "unlocked, the hide goes through";
}

TEST_F(ShowHideTest, DuringTheExitAnimationTheWindowIsUnlistedButLockedAndCannotBeShown) {
    // Shown without animation, so the window is not locked. A locked one would ignore the hide
    // that follows.
    AnimatedPopup* popup = ui().ShowWindow<AnimatedPopup>(false);
    int completions = 0;
    ui().HideWindow<AnimatedPopup>([&] { ++completions; });
    ASSERT_TRUE(popup->pendingExit);

    // The window leaves the shown list when the hide starts, while its object stays active until
    // the exit animation completes.
    EXPECT_FALSE(ui().IsWindowShown<AnimatedPopup>());
    EXPECT_TRUE(popup->IsLock());
    EXPECT_TRUE(popup->gameObject().activeSelf()) << "still visible while it animates out";
    Journal().clear();
    // The lock turns the show away, although the window is no longer listed as shown.
    EXPECT_EQ(ui().ShowWindow<AnimatedPopup>(), popup);
    EXPECT_TRUE(Journal().empty());

    popup->pendingExit();
    EXPECT_FALSE(popup->gameObject().activeSelf());
    EXPECT_FALSE(popup->IsShown());
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(ui().ShowWindow<AnimatedPopup>(false), popup);
    EXPECT_TRUE(popup->IsShown());
}

// The enter animation's completion used to run AfterShow (and the caller's
// onComplete) on a window that HideAllWindow had hidden meanwhile, unlocking it and
// calling it shown while it was inactive.
TEST_F(ShowHideTest, Bug_HideAllDuringTheEnterAnimationThenItsCompletionRunsAfterShowOnAHiddenWindow) {
    int completions = 0;
    AnimatedPopup* popup = ui().ShowWindow<AnimatedPopup>([&] { ++completions; });
    // A copy, because the next show overwrites pendingEnter and the test needs the old completion
    // beside the new one.
    const auto staleEnter = popup->pendingEnter;

    // Hiding all goes past the lock, so the window is hidden while its enter animation has yet to
    // report back.
    ui().HideAllWindow();
    ASSERT_FALSE(popup->IsShown());
    Journal().clear();
    staleEnter();

    EXPECT_TRUE(Journal().empty());
    EXPECT_FALSE(popup->IsShown());
    EXPECT_FALSE(popup->gameObject().activeSelf());
    EXPECT_EQ(completions, 0);

    // Shown again: the old completion must not end the new show early either.
    ui().ShowWindow<AnimatedPopup>([&] { ++completions; });
    // A second show is now waiting with its own completion. The old one belongs to a show that was
    // cut off, so the lock must hold and the count must stay at 0.
    staleEnter();
    EXPECT_TRUE(popup->IsLock());
    EXPECT_EQ(completions, 0);
    popup->pendingEnter();
    EXPECT_FALSE(popup->IsLock());
    EXPECT_EQ(completions, 1);
}

TEST_F(ShowHideTest, AnAnimationThatCompletesTwiceFinishesOnce) {
    int completions = 0;
    AnimatedPopup* popup = ui().ShowWindow<AnimatedPopup>([&] { ++completions; });
    popup->pendingEnter();
    // Calling the member does not empty it, so the same completion can be fired again. The second
    // call must change nothing.
    popup->pendingEnter();
    EXPECT_EQ(JournalCount("AnimatedPopup.OnAfterShow"), 1u);
    EXPECT_EQ(completions, 1);

    ui().HideWindow<AnimatedPopup>([&] { ++completions; });
    popup->pendingExit();
    popup->pendingExit();
    EXPECT_EQ(JournalCount("AnimatedPopup.OnAfterHide"), 1u);
    // One from the show and one from the hide; four calls of the completions would give 4 if each
    // counted.
    EXPECT_EQ(completions, 2);
}

TEST_F(ShowHideTest, AWindowDestroyedDuringItsAnimationIgnoresTheLateCompletion) {
    int completions = 0;
    AnimatedPopup* popup = ui().ShowWindow<AnimatedPopup>([&] { ++completions; });
    // Copied out because the member goes away with the window, while the completion itself may
    // still be called later, as a running tween would do.
    const auto enter = popup->pendingEnter;
    ui().DestroyWindow<AnimatedPopup>();
    Frames(1);
    enter();
    EXPECT_EQ(completions, 0);
}

TEST_F(ShowHideTest, RealTimeTweensAnimateThroughAPausedGame) {
    engine().time().SetTimeScale(0.0f);
    int completions = 0;
    TweenedPopup* popup = ui().ShowWindow<TweenedPopup>([&] { ++completions; });
    Frames(1);
    // Still locked after one frame, so the animation really runs and was not skipped because game
    // time stands still.
    EXPECT_TRUE(popup->IsLock());
    // The cast cuts off the fraction and the two extra frames make up for it. With a frame of 0.02
    // s, for example, 0.25 / 0.02 is 12.5, cut to 12, and 14 frames last 0.28 s, past the end of
    // the tween.
    Frames(static_cast<int>(TweenedPopup::kSeconds / kFrame) + 2);
    EXPECT_FALSE(popup->IsLock());
    EXPECT_EQ(completions, 1);

    ui().HideWindow<TweenedPopup>(true);
    Frames(static_cast<int>(TweenedPopup::kSeconds / kFrame) + 2);
    EXPECT_FALSE(popup->gameObject().activeSelf());
    EXPECT_FALSE(popup->IsLock());
}

TEST_F(ShowHideTest, ShowWithoutAnimationSkipsTheEnterAnimation) {
    AnimatedPopup* popup = ui().ShowWindow<AnimatedPopup>(false);
    EXPECT_FALSE(popup->pendingEnter);
    EXPECT_FALSE(popup->IsLock());
}

TEST_F(ShowHideTest, ALockedWindowIgnoresHidesButtonsAndMaskClicks) {
    PopupA* popup = ui().ShowWindow<PopupA>();
    Frames(1);  // first active: the buttons are wired
    // The lock an animation takes can also be set by hand, and it must stop input as well as hide
    // requests.
    popup->Lock();

    ui().HideWindow<PopupA>(false);
    Click(popup->transform().Find("Panel/OkButton")->gameObject());
    ClickAt({10, 10});
    EXPECT_TRUE(popup->IsShown());
    EXPECT_TRUE(popup->clickedButtons.empty());
    EXPECT_EQ(popup->maskClicks, 0);

    // Repeats the same clicks without the lock. Their arrival now shows that the lock held them
    // back before, not a missed target.
    popup->UnLock();
    Click(popup->transform().Find("Panel/OkButton")->gameObject());
    ClickAt({10, 10});
    EXPECT_THAT(popup->clickedButtons, ElementsAre("OkButton"));
    EXPECT_EQ(popup->maskClicks, 1);
}

TEST_F(ShowHideTest, HideAllLeavesFixedWindowsUnlessAskedAndIgnoresLocks) {
    FixedBar* bar = ui().ShowWindow<FixedBar>();
    PopupA* popup = ui().ShowWindow<PopupA>();
    AnimatedPopup* animated = ui().ShowWindow<AnimatedPopup>();  // locked by its enter animation
    WatchEvents();

    // Passing false spares the fixed layer only. The animated window goes although it is locked,
    // and its lock is released on the way.
    ui().HideAllWindow(false);
    EXPECT_TRUE(bar->IsShown());
    EXPECT_FALSE(popup->IsShown());
    EXPECT_FALSE(animated->IsShown());
    EXPECT_FALSE(animated->IsLock());

    // Locked so that the next call has to get past both the fixed layer and a lock.
    bar->Lock();
    ui().HideAllWindow(true);
    EXPECT_FALSE(bar->IsShown());
    EXPECT_FALSE(bar->gameObject().activeSelf());
    EXPECT_TRUE(ui().GetAllShownWindows().empty());
    EXPECT_EQ(m_hides, 0) << "hiding all raises no hide events";
}

TEST_F(ShowHideTest, ShowWindowDelayWaitsGameTime) {
    ui().ShowWindowDelay<NormalA>(0.5f);
    // The frame counts bracket the delay: 20 frames must stay short of 0.5 s and 20 + 12 = 32 must
    // reach it. The 60 paused frames in between would be more than enough if they counted. A
    // change to the fixture's frame length has to keep to these bounds.
    Frames(20);
    EXPECT_FALSE(ui().IsWindowShown<NormalA>());
    engine().time().SetTimeScale(0.0f);
    Frames(60);
    EXPECT_FALSE(ui().IsWindowShown<NormalA>()) << "a paused game holds the delay";
    engine().time().SetTimeScale(1.0f);
    Frames(12);
    EXPECT_TRUE(ui().IsWindowShown<NormalA>());
}

TEST_F(ShowHideTest, HideWindowAndDestroyDestroysOneFrameAfterTheHide) {
    AnimatedPopup* popup = ui().ShowWindow<AnimatedPopup>(false);
    engine::Handle<Qir_AWindow> handle(popup);
    ui().HideWindowAndDestroy<AnimatedPopup>();
    // Ends the exit animation. The window must outlive this call, since its destruction is left to
    // a later frame, and Frames(2) gives that frame room to pass.
    popup->pendingExit();
    EXPECT_TRUE(handle);
    Frames(2);
    EXPECT_FALSE(handle);
    EXPECT_EQ(ui().GetWindow<AnimatedPopup>(), nullptr);
}

TEST_F(ShowHideTest, CloseDestroysAtOnceOrAfterTheAnimatedHide) {
    // Held by handle only, because Close(false) destroys the window during the call and the next
    // line must still be able to ask whether it lives.
    engine::Handle<Qir_AWindow> plain(ui().ShowWindow<PopupA>());
    plain->Close(false);
    EXPECT_FALSE(plain);
    EXPECT_EQ(ui().GetWindow<PopupA>(), nullptr);

    AnimatedPopup* animated = ui().ShowWindow<AnimatedPopup>(false);
    engine::Handle<Qir_AWindow> handle(animated);
    // An animated close first goes through the hide, so the window stays alive until its exit
    // completion is called.
    animated->Close(true);
    EXPECT_TRUE(handle) << "waits for the exit animation";
    animated->pendingExit();
    EXPECT_FALSE(handle);
}

TEST_F(ShowHideTest, TheWindowsOwnHideGoesThroughTheManager) {
    PopupA* popup = ui().ShowWindow<PopupA>();
    int completions = 0;
    popup->Hide([&] { ++completions; });
    EXPECT_FALSE(popup->IsShown());
    EXPECT_EQ(completions, 1);
    ui().ShowWindow<PopupA>();
    popup->Hide();
    // Asks the manager rather than the window, so a Hide that only changed the window's own state
    // would fail.
    EXPECT_FALSE(ui().IsWindowShown<PopupA>());
}

}  // namespace
}  // namespace window_test
