/*
 * Checks how windows come into being, are looked up, reset and destroyed through the UI manager. A
 * test names a window class as template argument, then compares the returned pointer, the objects
 * under the UI root and the hooks noted in the journal. The journal is one list shared by the
 * whole program, so it is cleared where only a later step is to be measured. Engine handles tell
 * whether a window still lives, because a raw pointer cannot be asked that after a destroy.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "TestWindows.h"
#include "WindowFixture.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "framework/pools/Qir_UIPoolHandle.h"
#include "framework/windows/WindowBgMask.h"

namespace window_test {
namespace {

using framework::Qir_AWindow;
using ::testing::ElementsAre;

class LifecycleTest : public WindowFixture {
protected:
    // Counts the instances of a window class under the UI root by class name. Passing true takes
    // in inactive objects, which matters because a preloaded window is inactive and must still
    // count as 1. A second copy would show up here even if the manager went on answering the
    // first.
    size_t ClonesOf(std::string_view name) {
        const auto windows = ui().Root()->gameObject().GetComponentsInChildren<Qir_AWindow>(true);
        return static_cast<size_t>(std::count_if(windows.begin(), windows.end(),
                                                 [name](Qir_AWindow* w) { return w->className() == name; }));
    }
};

TEST_F(LifecycleTest, PreloadCreatesAHiddenPlacedOrderedMaskedWindowOnce) {
    PopupA* popup = ui().PreLoadWindow<PopupA>();
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(popup->gameObject().activeSelf());
    EXPECT_FALSE(popup->IsShown());
    EXPECT_FALSE(ui().IsWindowShown<PopupA>());
    EXPECT_EQ(ui().GetWindow<PopupA>(), popup);
    EXPECT_EQ(popup->transform().parent()->gameObject().name(), "PopupRoot");
    EXPECT_EQ(popup->MinPanelDepth(), 300);
    EXPECT_TRUE(popup->HasColliderBg());
    // Preloading stops short of the show hooks: the window is created and initialised, but
    // OnBeforeShow must not have run.
    EXPECT_EQ(JournalCount("PopupA.OnBeforeShow"), 0u);

    // The same pointer alone would not rule out repeated work, so the counts of 1 below also say
    // that no second clone was made and that the creation hooks did not run again.
    EXPECT_EQ(ui().PreLoadWindow<PopupA>(), popup);
    EXPECT_EQ(ClonesOf("PopupA"), 1u);
    EXPECT_EQ(JournalCount("PopupA.OnCreated"), 1u);
    EXPECT_EQ(JournalCount("PopupA.OnInit"), 1u);

    // The first real show must take the preloaded instance rather than make another.
    EXPECT_EQ(ui().ShowWindow<PopupA>(), popup);
    EXPECT_TRUE(popup->IsShown());
    EXPECT_EQ(ClonesOf("PopupA"), 1u);
}

TEST_F(LifecycleTest, PreloadOfAShownWindowLeavesItShown) {
    PopupA* popup = ui().ShowWindow<PopupA>();
    // Preloading normally leaves a window inactive, so a window already on screen has to be passed
    // over, not set back to that state.
    EXPECT_EQ(ui().PreLoadWindow<PopupA>(), popup);
    EXPECT_TRUE(popup->gameObject().activeSelf());
    EXPECT_TRUE(popup->IsShown());
}

TEST_F(LifecycleTest, GetWindowLooksUpAndOnlyCreatesOrShowsWhenAsked) {
    // The first flag allows creating, the second allows showing. With both false a window that was
    // never made gives null.
    EXPECT_EQ(ui().GetWindow<NormalA>(false, false), nullptr);
    EXPECT_EQ(ClonesOf("NormalA"), 0u) << "a plain lookup creates nothing";

    NormalA* created = ui().GetWindow<NormalA>(true, false);
    ASSERT_NE(created, nullptr);
    EXPECT_TRUE(created->IsShown()) << "creating also shows";

    ui().HideWindow<NormalA>(false);
    EXPECT_EQ(ui().GetWindow<NormalA>(false, false), created);
    EXPECT_FALSE(created->IsShown());
    // With only the second flag set, the existing hidden window is shown again and no new one is
    // made.
    EXPECT_EQ(ui().GetWindow<NormalA>(false, true), created);
    EXPECT_TRUE(created->IsShown());
}

TEST_F(LifecycleTest, DestroyRemovesTheWindowWithoutHideHooks) {
    PopupA* popup = ui().ShowWindow<PopupA>();
    int destroyed = 0;
    ui().onWindowDestroyImmediate()
        .Subscribe([&](Qir_AWindow& w) {
            EXPECT_EQ(&w, popup);
            ++destroyed;
        })
        .Release();
    // The handle turns false once its window is gone, so the destroy can be checked without
    // touching the dead object.
    engine::Handle<Qir_AWindow> handle(popup);
    Journal().clear();

    ui().DestroyWindow<PopupA>();
    EXPECT_FALSE(handle);
    EXPECT_EQ(destroyed, 1);
    EXPECT_FALSE(ui().IsWindowShown<PopupA>());
    EXPECT_EQ(ui().GetWindow<PopupA>(), nullptr);
    EXPECT_EQ(JournalCount("PopupA.OnBeforeHide"), 0u);
    // The list has to match exactly, so a hook of the hide sequence slipping into the destroy
    // would fail here.
    EXPECT_THAT(JournalOf("PopupA."), ElementsAre("PopupA.OnWindowDestroyed"));

    PopupA* again = ui().ShowWindow<PopupA>();
    ASSERT_NE(again, nullptr) << "a destroyed window is created afresh";
    EXPECT_NE(again, popup);
}

TEST_F(LifecycleTest, DestroyAllKeepsTheWindowsMarkedDontDestroy) {
    Keeper* shownKeeper = ui().ShowWindow<Keeper>();
    ui().ShowWindow<PopupA>();
    // NormalA is only preloaded and never shown, so the expected list below covers hidden windows
    // as well as shown ones.
    ui().PreLoadWindow<NormalA>();
    std::vector<std::string> destroyed;
    ui().onWindowDestroyImmediate()
        .Subscribe([&](Qir_AWindow& w) { destroyed.push_back(w.className()); })
        .Release();

    ui().DestroyAllWindow();
    // Keeper was made first yet is missing from the list: it is neither destroyed nor announced.
    // The order is part of the check, PopupA before NormalA.
    EXPECT_THAT(destroyed, ElementsAre("PopupA", "NormalA"));
    EXPECT_EQ(ui().GetWindow<Keeper>(), shownKeeper);
    EXPECT_TRUE(ui().IsWindowShown<Keeper>());
    EXPECT_EQ(ui().GetWindow<PopupA>(), nullptr);
    EXPECT_EQ(ui().GetWindow<NormalA>(), nullptr);

    ui().HideWindow<Keeper>(false);
    ui().DestroyAllWindow();
    EXPECT_EQ(ui().GetWindow<Keeper>(), shownKeeper) << "kept hidden too";
}

TEST_F(LifecycleTest, ResetRunsTheResetHooks) {
    ui().PreLoadWindow<PopupA>();
    // Preloading has already written the creation hooks, and the exact comparison below would trip
    // over them.
    Journal().clear();
    ui().ResetWindow<PopupA>();
    // The window hears of the reset before its listener does, and the listener is told although
    // its object is inactive.
    EXPECT_THAT(Journal(), ElementsAre("PopupA.OnResetWindow", "Listener.OnWindowReset"));
}

TEST_F(LifecycleTest, ListenersAreFoundInactiveAndToldTheirWindow) {
    PopupA* popup = ui().PreLoadWindow<PopupA>();
    // Both the preloaded window and its "Listener" child are inactive here, so finding the
    // listener and its window must not depend on either having woken.
    auto* listener = popup->transform().Find("Listener")->gameObject().GetComponent<RecordingListener>();
    ASSERT_NE(listener, nullptr);
    EXPECT_EQ(listener->window(), popup);
}

TEST_F(LifecycleTest, EveryButtonReportsToTheWindowByItsObject) {
    PopupA* popup = ui().ShowWindow<PopupA>();
    // Buttons are wired once the window has been active, so a frame has to pass before the clicks.
    Frames(1);
    engine::GameObject& hidden = popup->transform().Find("Panel/HiddenButton")->gameObject();
    // Activated only after the wiring frame, so its click can arrive only if inactive buttons were
    // wired too.
    hidden.SetActive(true);
    Click(popup->transform().Find("Panel/OkButton")->gameObject());
    Click(hidden);
    EXPECT_THAT(popup->clickedButtons, ElementsAre("OkButton", "HiddenButton"))
        << "buttons inactive when the window first woke are wired too";
}

TEST_F(LifecycleTest, TheWindowsPoolSetIsMadeUnderItOnFirstUse) {
    PopupA* popup = ui().PreLoadWindow<PopupA>();
    // No holder object may exist before the first PoolSet call, so a window that pools nothing
    // carries no extra child.
    EXPECT_EQ(popup->transform().Find(framework::Qir_UIPoolHandle::kHolderName), nullptr);
    framework::Qir_UIPoolHandle& pools = popup->PoolSet();
    // A second call must answer the same set, not build another.
    EXPECT_EQ(&popup->PoolSet(), &pools);
    ASSERT_NE(pools.poolsHolder(), nullptr);
    EXPECT_EQ(pools.poolsHolder()->transform().parent(), &popup->transform());
}

TEST_F(LifecycleTest, AWindowOutlivingItsManagerHidesAndClosesNothing) {
    PopupA* popup = ui().ShowWindow<PopupA>();
    engine::Handle<Qir_AWindow> handle(popup);
    // Destroys the manager's object but not the windows. The frame that follows lets the
    // destruction take effect.
    engine().scene().Destroy(ui().gameObject());
    Frames(1);
    // The remaining steps mean nothing while a manager is still there, so the test stops here if
    // one is.
    ASSERT_EQ(framework::UIManager::Instance(), nullptr);
    // Without a manager both calls must come back without effect: the window stays alive and still
    // counts as shown.
    popup->Hide();
    popup->Close(false);
    EXPECT_TRUE(handle) << "the windows live on with the UI root";
    EXPECT_TRUE(popup->IsShown());
}

}  // namespace
}  // namespace window_test
