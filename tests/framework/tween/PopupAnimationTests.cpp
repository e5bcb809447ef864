/*
 * Checks the animations for opening and closing popups, sliding, pulsing and flying to a target. A
 * test starts one, looks at the values set within the call, steps frames to chosen moments and
 * compares scale, alpha or position there. Setting the time scale to zero separates the popup
 * animations, which go on in real time, from the slides, which stand still. Completions are
 * counted rather than flagged, so that a callback run twice shows up as well as a lost one.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "framework/tween/Qir_TweenTool.h"
#include "tests/engine/ui/UiTest.h"

namespace {

using engine::RectTransform;
using engine::Vector3;
using framework::Qir_TweenTool;
using ui_test::UiTest;

class PopupAnimations : public UiTest {
protected:
    // The mask image is added to the object of maskRect, so maskRect has to stay declared before
    // mask.
    PopupAnimations()
        : popup(Element("popup", {600, 400})),
          maskRect(Element("mask", kScreen)),
          mask(*maskRect.gameObject().AddComponent<engine::Image>()) {}

    void Pause() { engine.time().SetTimeScale(0.0f); }
    // Whole frames of real time.
    void Run(double seconds) {
        // The small tolerance keeps rounding in the running sum from adding a frame. A time that
        // is no whole number of frames is rounded up.
        for (double t = 0.0; t < seconds - 1e-9; t += kFrameSeconds) Step();
    }
    Vector3 scale() const { return popup.transform().localScale(); }
    engine::CanvasGroup& Group() { return *popup.gameObject().AddComponent<engine::CanvasGroup>(); }

    RectTransform& popup;
    RectTransform& maskRect;
    engine::Image& mask;
    int completions = 0;
    Qir_TweenTool::Callback count = [this] { ++completions; };
};

TEST_F(PopupAnimations, OpeningWithoutGroupOrMaskOnlyScalesAndPlaysWhilePaused) {
    Pause();
    Qir_TweenTool::PopupOpen(popup.transform(), count);
    EXPECT_EQ(scale(), Vector3(0.7f, 0.7f, 0.7f)) << "it starts small at once";
    Run(0.1);
    EXPECT_GT(scale().x, 0.7f);
    Run(0.1);
    EXPECT_EQ(completions, 0);
    Run(0.06);
    EXPECT_EQ(completions, 1) << "after 0.25 s of real time";
    EXPECT_EQ(scale(), Vector3::One());
    // Runs on well past the end to show that the callback is not repeated.
    Run(0.5);
    EXPECT_EQ(completions, 1);
}

TEST_F(PopupAnimations, OpeningFadesTheGroupAndTheMaskIn) {
    engine::CanvasGroup& group = Group();
    Qir_TweenTool::PopupOpen(popup.transform(), &mask, 0.45f, count);
    EXPECT_EQ(group.alpha(), 0.0f);
    EXPECT_EQ(mask.alpha(), 0.0f);
    Run(0.1);
    EXPECT_GT(group.alpha(), 0.5f) << "out-cubic: most of the fade comes early";
    Run(0.2);
    EXPECT_EQ(group.alpha(), 1.0f);
    EXPECT_FLOAT_EQ(mask.alpha(), 0.45f);
    EXPECT_EQ(completions, 1);
}

TEST_F(PopupAnimations, ClosingFadesOutLateAndLeavesTheScaleReadyForTheNextOpening) {
    engine::CanvasGroup& group = Group();
    // The fade has to start from whatever alpha the mask has, not from a fixed one.
    mask.SetAlpha(0.6f);
    Pause();
    Qir_TweenTool::PopupClose(popup.transform(), &mask, count);
    Run(0.05);
    EXPECT_EQ(group.alpha(), 1.0f) << "the fade starts at 0.08 s";
    EXPECT_NE(scale().x, 1.0f) << "in-back: it swells a little before it shrinks";
    Run(0.25);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(group.alpha(), 0.0f);
    EXPECT_EQ(mask.alpha(), 0.0f);
    // The scale is put back once the popup has faded out, so that closing does not leave a
    // shrunken object behind.
    EXPECT_EQ(scale(), Vector3::One());
}

TEST_F(PopupAnimations, ClosingAHalfOpenPopupCompletesTheOpeningFirst) {
    int opened = 0;
    Qir_TweenTool::PopupOpen(popup.transform(), [&opened] { ++opened; });
    Run(0.1);
    Qir_TweenTool::PopupClose(popup.transform(), count);
    // No frame has passed since the close was requested, so the opening's callback runs inside
    // that call.
    EXPECT_EQ(opened, 1) << "every completion runs exactly once";
    Run(0.3);
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(scale(), Vector3::One());
    // Neither animation may leave a tween running, or it would go on changing the popup later.
    EXPECT_EQ(engine::Tween::Manager()->ActiveCount(), 0u);
}

TEST_F(PopupAnimations, ThePopFromNothingShowsTheObjectAndTheReverseHidesItAtItsOwnScale) {
    // A scale other than one shows that the animation works relative to the object's own scale and
    // does not end at a fixed value.
    popup.transform().SetLocalScale({2.0f, 2.0f, 1.0f});
    popup.gameObject().SetActive(false);
    mask.SetAlpha(1.0f);
    Pause();
    Qir_TweenTool::PopupOpen2(popup.transform(), &mask, count);
    EXPECT_TRUE(popup.gameObject().activeSelf());
    // Only x and y start from zero; z keeps its value.
    EXPECT_EQ(scale(), Vector3(0, 0, 1));
    EXPECT_EQ(mask.alpha(), 0.0f);
    Run(0.25);
    // The overshoot is 5 percent: 2.0 times 1.05 is 2.1.
    EXPECT_NEAR(scale().x, 2.1f, 1e-4f) << "past its scale at 0.25 s";
    Run(0.1);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(scale(), Vector3(2.0f, 2.0f, 1.0f));
    EXPECT_FLOAT_EQ(mask.alpha(), Qir_TweenTool::kDefaultMaskAlpha);

    Qir_TweenTool::PopupClose2(popup.transform(), &mask, count);
    Run(0.05);
    // Closing passes through the same overshoot on its way down, here after 0.05 s.
    EXPECT_NEAR(scale().x, 2.1f, 1e-4f);
    Run(0.25);
    EXPECT_EQ(completions, 2);
    EXPECT_FALSE(popup.gameObject().activeSelf());
    EXPECT_EQ(scale(), Vector3(2.0f, 2.0f, 1.0f)) << "ready to pop again";
    EXPECT_EQ(mask.alpha(), 0.0f);
}

TEST_F(PopupAnimations, ADestroyedPopupDropsItsAnimationWithoutTheCallback) {
    Qir_TweenTool::PopupOpen(popup.transform(), &mask, 0.6f, count);
    Run(0.1);
    // Unlike closing halfway, which completes the opening, destroying the object cancels it. The
    // mask is still there, and must not keep the animation going to its callback.
    scene().Destroy(popup.gameObject());
    Run(0.5);
    EXPECT_EQ(completions, 0);
}

TEST_F(PopupAnimations, SlidesCrossTheCanvasInGameTime) {
    Qir_TweenTool::ScreenRightToCenter(popup.transform(), count);
    EXPECT_EQ(popup.transform().localPosition().x, kScreen.x) << "from the canvas's right edge";
    engine::GameObject& scaled = scene().CreateGameObject("scaled");
    scaled.AddComponent<engine::Canvas>();
    // The reference width of 540 differs from the width in pixels, so the start position shows
    // which unit the slide uses.
    scaled.AddComponent<engine::CanvasScaler>()->SetReferenceResolution({540, 960});
    RectTransform& inScaled = Element("inScaled", *scaled.GetComponent<RectTransform>(), {10, 10});
    Qir_TweenTool::ScreenRightToCenter(inScaled.transform(), {});
    EXPECT_EQ(inScaled.transform().localPosition().x, 540.0f) << "in canvas units, not pixels";
    Pause();
    // Longer than the whole slide takes, so any progress in real time would be seen.
    Run(0.5);
    EXPECT_EQ(popup.transform().localPosition().x, kScreen.x) << "game time stands still";
    engine.time().SetTimeScale(1.0f);
    Run(0.3);
    EXPECT_EQ(popup.transform().localPosition().x, 0.0f);
    EXPECT_EQ(completions, 1);
    Qir_TweenTool::ScreenCenterToRight(popup.transform(), count);
    Run(0.3);
    EXPECT_EQ(popup.transform().localPosition().x, kScreen.x);
    EXPECT_EQ(completions, 2);
}

TEST_F(PopupAnimations, AScalePulseComesBackAndARepeatedOneDoesNotDrift) {
    Qir_TweenTool::DoScaleEffect(popup.transform(), 1.5f, count);
    Run(0.2);
    EXPECT_NEAR(scale().x, 1.5f, 1e-4f);
    // Starts while the scale is at its peak of 1.5. Taking that as the resting scale would leave
    // the popup enlarged, so the first pulse is completed, which returns it to 1, before the
    // second begins.
    Qir_TweenTool::DoScaleEffect(popup.transform(), 1.5f, count);
    EXPECT_EQ(completions, 1) << "the first pulse is completed, not dropped";
    Run(0.4);
    EXPECT_EQ(completions, 2);
    EXPECT_EQ(scale(), Vector3::One());
}

TEST_F(PopupAnimations, FlightPathsHaveFivePointsOnTheirShapes) {
    const Vector3 from{0, 0, 3};
    const Vector3 to{100, 200, 9};
    const auto rising = Qir_TweenTool::PathPoints(from, to, Qir_TweenTool::PathShape::Rising);
    ASSERT_EQ(rising.size(), 5u);
    EXPECT_EQ(rising.front(), from);
    EXPECT_EQ(rising.back(), to);
    // The middle points climb by 20 in x and in y alike, although the target is twice as far up as
    // across; the last leg, from (60, 60) to (100, 200), makes up the rest.
    const Vector3 risingMiddle[] = {{20, 20, 3}, {40, 40, 3}, {60, 60, 3}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(rising[i + 1].x, risingMiddle[i].x, 1e-4f);
        EXPECT_NEAR(rising[i + 1].y, risingMiddle[i].y, 1e-4f);
        EXPECT_EQ(rising[i + 1].z, 3.0f) << "the middle points keep the start's depth";
    }
    // The arcs swing a quarter circle of radius |dx| about the target's x, 10 lower per point.
    const auto left = Qir_TweenTool::PathPoints(from, to, Qir_TweenTool::PathShape::LeftArc);
    // With dx = 100 and the target at x = 100, point 1 at 198 degrees comes to about (4.9, -40.9),
    // the 10 for one point included.
    EXPECT_NEAR(left[1].x, 100 + 100 * std::cos(198.0f * 3.14159265f / 180.0f), 1e-3f);
    EXPECT_NEAR(left[1].y, 100 * std::sin(198.0f * 3.14159265f / 180.0f) - 10, 1e-3f);
    const auto right = Qir_TweenTool::PathPoints(from, to, Qir_TweenTool::PathShape::RightArc);
    // Point 3 at 306 degrees comes to about (158.8, -110.9), lowered by 30 for three points.
    EXPECT_NEAR(right[3].x, 100 + 100 * std::cos(306.0f * 3.14159265f / 180.0f), 1e-3f);
    EXPECT_NEAR(right[3].y, 100 * std::sin(306.0f * 3.14159265f / 180.0f) - 30, 1e-3f);
}

TEST_F(PopupAnimations, AFlightGrowsFliesShrinksAndFadesInGameTime) {
    popup.transform().SetLocalScale({2, 2, 2});
    engine::Image& image = *popup.gameObject().AddComponent<engine::Image>();
    Qir_TweenTool::DoLocalPathToTargetPos(popup.transform(), {300, 400, 0}, engine::Ease::Linear, count);
    EXPECT_EQ(scale(), Vector3(1, 1, 1)) << "it starts at half size";
    Run(0.2);
    EXPECT_NEAR(scale().x, 2.0f, 1e-4f);
    // Together with the first 0.2 s this makes 1.05 s, just past the end of the flight.
    Run(0.85);
    EXPECT_EQ(completions, 1) << "the flight ends at 1.0 s";
    EXPECT_EQ(popup.transform().localPosition(), Vector3(300, 400, 0));
    // The flight ends at 0.8 of the object's own scale, and 0.8 times 2 is 1.6. It is not reset
    // afterwards, and neither is the alpha.
    EXPECT_NEAR(scale().x, 1.6f, 1e-4f);
    EXPECT_FLOAT_EQ(image.alpha(), 0.6f);
}

}  // namespace
