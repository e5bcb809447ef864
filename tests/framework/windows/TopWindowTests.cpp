/*
 * Shows, hides and destroys windows through the UI manager, then checks which one it reports as
 * top and which one a pressed Escape key reaches. The test windows count what they receive:
 * backKeys for presses, keyUpdates for input polling. Keys are seen when frames are stepped, so a
 * counter is read after PressBack has run its frames.
 */
#include <gtest/gtest.h>

#include "TestWindows.h"
#include "WindowFixture.h"
#include "engine/input/Input.h"

namespace window_test {
namespace {

class TopWindowTest : public WindowFixture {
protected:
    // Press and release get a frame each, so a second call counts as a new press and not as a key
    // still held.
    void PressBack() {
        engine::Input::Of(engine()).InjectKeyDown(engine::Key::Escape);
        Frames(1);
        engine::Input::Of(engine()).InjectKeyUp(engine::Key::Escape);
        Frames(1);
    }
};

TEST_F(TopWindowTest, TheBackKeyGoesToTheTopWindowOnly) {
    NormalA* normal = ui().ShowWindow<NormalA>();
    PopupA* popup = ui().ShowWindow<PopupA>();
    ASSERT_EQ(ui().GetCurrentTopWindow(), popup);

    PressBack();
    EXPECT_EQ(popup->backKeys, 1);
    EXPECT_EQ(normal->backKeys, 0);
    EXPECT_GT(popup->keyUpdates, 0);
    EXPECT_EQ(normal->keyUpdates, 0) << "only the top window reads input";

    ui().HideWindow<PopupA>(false);
    EXPECT_EQ(ui().GetCurrentTopWindow(), normal);
    PressBack();
    EXPECT_EQ(normal->backKeys, 1);
    EXPECT_EQ(popup->backKeys, 1);
}

TEST_F(TopWindowTest, AWindowThatMayNotBeTopIsPassedOver) {
    NormalA* normal = ui().ShowWindow<NormalA>();
    Toast* toast = ui().ShowWindow<Toast>();
    // The toast has the greater depth, so the next check shows that depth alone does not make a
    // window the top one.
    EXPECT_GT(toast->MinPanelDepth(), normal->MinPanelDepth());
    EXPECT_EQ(ui().GetCurrentTopWindow(), normal);
    PressBack();
    EXPECT_EQ(toast->backKeys, 0);
    EXPECT_EQ(normal->backKeys, 1);
}

TEST_F(TopWindowTest, WithNoShownWindowThereIsNoTopAndTheBackKeyGoesNowhere) {
    EXPECT_EQ(ui().GetCurrentTopWindow(), nullptr);
    PopupA* popup = ui().PreLoadWindow<PopupA>();
    EXPECT_EQ(ui().GetCurrentTopWindow(), nullptr) << "a preloaded window is not shown";
    PressBack();
    EXPECT_EQ(popup->backKeys, 0);
}

TEST_F(TopWindowTest, TheTopWindowFollowsShowsHidesAndDestroys) {
    PopupA* popup = ui().ShowWindow<PopupA>();
    TopBlack* top = ui().ShowWindow<TopBlack>();
    EXPECT_EQ(ui().GetCurrentTopWindow(), top);
    // Destroying the top window hands the place back to the popup still shown beneath it.
    ui().DestroyWindow<TopBlack>();
    EXPECT_EQ(ui().GetCurrentTopWindow(), popup);
    ui().HideAllWindow();
    EXPECT_EQ(ui().GetCurrentTopWindow(), nullptr);
}

}  // namespace
}  // namespace window_test
