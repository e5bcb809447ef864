/*
 * Drives a Qir_BtnScale with pointer events and checks its scale, its touch state and the clicks
 * it reports. The fixture puts the button on a hit area at the screen's centre and counts clicks
 * through a subscribed lambda. Touch state and clicks are checked right after the input, while
 * shrinking, growing and cooling down take time, so Run steps frames before those results are
 * read. The last test goes past the button to the shared Qir_BtnControl, which keeps the list of
 * running cool-downs.
 */
#include <gtest/gtest.h>

#include "PointerTest.h"
#include "framework/input/Qir_BtnControl.h"
#include "framework/input/Qir_BtnScale.h"

namespace input_test {
namespace {

using framework::Qir_BtnControl;
using framework::Qir_BtnScale;

class BtnScaleTest : public PointerTest {
protected:
    BtnScaleTest() : rect(Target("button")), button(*rect.gameObject().AddComponent<Qir_BtnScale>()) {
        button.onClick().Subscribe([this] { ++clicks; }).Release();
    }

    float scale() const { return rect.transform().localScale().x; }

    // Declared before button because members are initialised in this order, and button's
    // initialiser adds its component to rect.
    RectTransform& rect;
    Qir_BtnScale& button;
    int clicks = 0;
};

TEST_F(BtnScaleTest, APressShrinksItAReleaseGrowsItBackAndClicksOnce) {
    Pointer(kFinger, PointerPhase::Down);
    EXPECT_TRUE(button.isTouch());
    Run(0.25);
    EXPECT_FLOAT_EQ(scale(), 0.9f);
    Pointer(kFinger, PointerPhase::Up);
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(button.isTouch());
    Run(0.25);
    EXPECT_FLOAT_EQ(scale(), 1.0f);
}

TEST_F(BtnScaleTest, ThePressScaleWorksOverAPausedGame) {
    engine.time().SetTimeScale(0.0f);
    Pointer(kFinger, PointerPhase::Down);
    Run(0.25);
    EXPECT_FLOAT_EQ(scale(), 0.9f);
}

TEST_F(BtnScaleTest, OnlyThePointerThatPressedItCounts) {
    Pointer(kFinger, PointerPhase::Down);
    Pointer(kOtherFinger, PointerPhase::Down);
    Pointer(kOtherFinger, PointerPhase::Up);
    EXPECT_EQ(clicks, 0) << "the second finger's release is ignored";
    EXPECT_TRUE(button.isTouch());
    Pointer(kFinger, PointerPhase::Up);
    EXPECT_EQ(clicks, 1);
}

TEST_F(BtnScaleTest, AReleaseOutsideNeverClicks) {
    Pointer(kFinger, PointerPhase::Down);
    // The target is 200 x 100 around (540, 960), so it spans x 440 to 640 and y 910 to 1010; (50,
    // 50) lies well outside.
    Pointer(kFinger, PointerPhase::Move, {50, 50});
    Pointer(kFinger, PointerPhase::Up, {50, 50});
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(button.isTouch());
}

TEST_F(BtnScaleTest, TheClickIntervalCoolsItDownInRealTime) {
    button.SetClickIntervalEnable(true);
    Tap();
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(button.interactable());
    Tap();
    EXPECT_EQ(clicks, 1) << "cooling";
    engine.time().SetTimeScale(0.0f);
    Run(0.25);
    EXPECT_TRUE(button.interactable()) << "a paused game's popup buttons recover too";
    Tap();
    EXPECT_EQ(clicks, 2);
}

TEST_F(BtnScaleTest, ButtonsThatStopMidPressComeBackUntouched) {
    Pointer(kFinger, PointerPhase::Down);
    Run(0.25);
    button.SetInteractable(false);
    Pointer(kFinger, PointerPhase::Up);
    EXPECT_EQ(clicks, 0);
    Run(0.25);
    EXPECT_FLOAT_EQ(scale(), 1.0f) << "released even though it could not click";

    button.SetInteractable(true);
    Pointer(kFinger, PointerPhase::Down);
    rect.gameObject().SetActive(false);
    // No frame runs after the deactivation, so the scale has to be reset inside it rather than by
    // the usual growth over time.
    EXPECT_FLOAT_EQ(scale(), 1.0f);
    rect.gameObject().SetActive(true);
    EXPECT_FALSE(button.isTouch());
    Tap(kOtherFinger);
    EXPECT_EQ(clicks, 1) << "a press lost to deactivation does not lock it";
}

TEST_F(BtnScaleTest, AddingAnIntervalAgainRestartsTheCoolDown) {
    Qir_BtnControl& control = *Qir_BtnControl::Instance();
    control.AddClickInterval(&button, 0.2f);
    Run(0.15);
    control.AddClickInterval(&button, 0.3f);
    ASSERT_EQ(control.items().size(), 1u);
    // The first interval would have ended 0.2 s after it was added. Now 0.4 s have passed since
    // then, but 0.25 s of the new 0.3 s, so the button still cools; the next 0.1 s ends it.
    Run(0.25);
    EXPECT_FALSE(button.interactable());
    Run(0.1);
    EXPECT_TRUE(button.interactable());
    EXPECT_TRUE(control.items().empty());

    control.AddClickInterval(nullptr, 1.0f);
    control.AddClickInterval(&button, 1.0f);
    scene().Destroy(rect.gameObject());
    Step();
    Step();
    EXPECT_TRUE(control.items().empty()) << "a destroyed button leaves the list";
}

}  // namespace
}  // namespace input_test
