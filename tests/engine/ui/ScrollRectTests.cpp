#include <gtest/gtest.h>

#include <vector>

#include "UiTest.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"

namespace ui_test {
namespace {

// A 400 x 400 masked viewport in the middle of the canvas scrolling a 400 x 1000
// list vertically. The list hangs from the viewport's top, so its anchored y runs
// from 0 (top end in view) to 600 (bottom end in view).
class ScrollRectTest : public UiTest {
protected:
    static constexpr Vector2 kCentre{540, 960};
    // Content height minus view height: 1000 - 400.
    static constexpr float kTravel = 600.0f;

    ScrollRectTest()
        : viewport(Element("viewport", {400, 400})), content(Element("content", viewport, {400, 1000})) {
        viewport.gameObject().AddComponent<Image>();
        viewport.gameObject().AddComponent<RectMask2D>();
        // Anchoring the list's top edge to the viewport's top makes the anchored y equal to the
        // distance scrolled.
        content.SetAnchors({0.5f, 1}, {0.5f, 1});
        content.SetPivot({0.5f, 1});
        scroll = viewport.gameObject().AddComponent<ScrollRect>();
        scroll->SetContent(&content);
        scroll->SetHorizontal(false);
        scroll->onValueChanged().Subscribe(*scroll,
                                           [this](Vector2 position) { reported.push_back(position.y); });
        ui.Layout();
    }

    float Y() const { return content.anchoredPosition().y; }
    void Pointer(PointerPhase phase, Vector2 canvasPoint) {
        EventSystem::Of(engine).ProcessPointer({1, phase, canvasPoint});
    }
    // Presses, passes the drag threshold, then pulls by `distance` (up is positive).
    void Pull(float distance) {
        Pointer(PointerPhase::Down, kCentre);
        // This move just starts the drag and does not shift the content: after Pull(150) the
        // pointer is 170 up, yet the list has moved 150. The pointer stays down until Release, so
        // a test can look at the content mid-drag.
        Pointer(PointerPhase::Move, kCentre + Vector2{0, 20});
        Pointer(PointerPhase::Move, kCentre + Vector2{0, 20 + distance});
    }
    void Release() { Pointer(PointerPhase::Up, kCentre); }
    void StepSeconds(float seconds) {
        // Adding 0.5 rounds to the nearest whole frame, so that a quotient a hair under a whole
        // number does not lose a step.
        for (int frame = 0; frame < static_cast<int>(seconds / kFrameSeconds + 0.5); ++frame) Step();
    }

    // Must stay declared before content, which is created as a child of viewport: members are
    // initialised in declaration order.
    RectTransform& viewport;
    RectTransform& content;
    ScrollRect* scroll = nullptr;
    std::vector<float> reported;
};

// Normalized y is 1 - Y / 600, so 0.25 puts the list at 450. The exact list of reports also shows
// that setting up the fixture reports nothing and each set reports once.
TEST_F(ScrollRectTest, NormalizedPositionRunsFromBottomToTop) {
    EXPECT_FLOAT_EQ(scroll->normalizedPosition().y, 1.0f);
    scroll->SetNormalizedPosition({0, 0});
    EXPECT_FLOAT_EQ(Y(), kTravel);
    EXPECT_FLOAT_EQ(scroll->normalizedPosition().y, 0.0f);
    scroll->SetNormalizedPosition({0, 0.25f});
    EXPECT_FLOAT_EQ(Y(), 0.75f * kTravel);
    EXPECT_EQ(reported, (std::vector<float>{0.0f, 0.25f}));
}

TEST_F(ScrollRectTest, ScrollToShowMovesTheLeastThatShowsTheElementWhole) {
    RectTransform& row = Element("row", content, {400, 100});
    row.SetAnchors({0.5f, 1}, {0.5f, 1});
    row.SetPivot({0.5f, 1});
    row.SetAnchoredPosition({0, -650});  // 650 to 750 below the list's top; the view shows 0 to 400
    ui.Layout();
    scroll->ScrollToShow(row);
    EXPECT_FLOAT_EQ(Y(), 350) << "its bottom edge at the view's";
    ui.Layout();
    scroll->ScrollToShow(row);
    EXPECT_FLOAT_EQ(Y(), 350) << "shown: no move";
    row.SetAnchoredPosition({0, -100});
    ui.Layout();
    scroll->ScrollToShow(row);
    EXPECT_FLOAT_EQ(Y(), 100) << "its top edge at the view's";
}

TEST_F(ScrollRectTest, DraggingMovesTheContentWithThePointer) {
    Pull(150);
    EXPECT_FLOAT_EQ(Y(), 150);
    Release();
}

TEST_F(ScrollRectTest, ClampedContentStopsAtTheEdges) {
    scroll->SetMovementType(ScrollRect::MovementType::Clamped);
    Pull(-200);
    EXPECT_FLOAT_EQ(Y(), 0);
    Release();
    Pull(900);
    EXPECT_FLOAT_EQ(Y(), kTravel);
}

TEST_F(ScrollRectTest, ElasticContentStretchesPastTheEdgeAndSpringsBack) {
    // Without inertia the drag leaves no glide behind, so the return to the edge is the spring's
    // work alone.
    scroll->SetInertia(false);
    Pull(-200);
    // 200 past the edge of a 400 view shows 200 * 400 / (400 + 2 * 200).
    EXPECT_FLOAT_EQ(Y(), -100);
    Pull(-600);
    // By the formula above the stretch tends towards half the view, 200, however far the pointer
    // pulls, and never reaches it.
    EXPECT_GT(Y(), -200);
    Release();
    StepSeconds(1.0f);
    EXPECT_NEAR(Y(), 0, 1e-3);
    EXPECT_EQ(scroll->velocity(), Vector2::Zero());
}

TEST_F(ScrollRectTest, InertiaGlidesAndSlowsToAStop) {
    scroll->SetNormalizedPosition({0, 1});
    scroll->SetVelocity({0, 300});
    StepSeconds(1.0f);
    // v(t) = 300 * 0.135^t covers 300 * (1 - 0.135) / ln(1 / 0.135), about 130, in a second.
    EXPECT_NEAR(Y(), 129.6, 3.0);
    StepSeconds(10.0f);
    EXPECT_EQ(scroll->velocity(), Vector2::Zero());
    const float rest = Y();
    StepSeconds(1.0f);
    // Exact equality works because the velocity has become exactly zero rather than just small.
    // The glide totals about 300 / 2 = 150, far from the end at 600, so no edge stops it.
    EXPECT_EQ(Y(), rest);
    EXPECT_GT(rest, 129.6);
}

TEST_F(ScrollRectTest, AFlingPastTheEndSettlesOnTheEdge) {
    // Unhindered, this speed would glide about 5000 / 2 = 2500 units, well past the 600 available.
    scroll->SetVelocity({0, 5000});
    StepSeconds(5.0f);
    EXPECT_FLOAT_EQ(Y(), kTravel);
    EXPECT_EQ(scroll->velocity(), Vector2::Zero());
}

TEST_F(ScrollRectTest, AReleasedDragKeepsItsSpeedAndTouchingStopsIt) {
    Pointer(PointerPhase::Down, kCentre);
    Pointer(PointerPhase::Move, kCentre + Vector2{0, 20});
    for (int frame = 1; frame <= 10; ++frame) {
        Pointer(PointerPhase::Move, kCentre + Vector2{0, 20 + 10.0f * frame});
        // A step after each move lets time pass, so the drag has a speed to hand over on release:
        // 10 units per frame.
        Step();
    }
    Release();
    EXPECT_GT(scroll->velocity().y, 100);
    StepSeconds(0.1f);
    EXPECT_GT(Y(), 100);
    // The press alone must stop the glide, before any movement.
    Pointer(PointerPhase::Down, kCentre);
    EXPECT_EQ(scroll->velocity(), Vector2::Zero());
}

TEST_F(ScrollRectTest, ScrollsWhileTheGameIsPaused) {
    // With game time frozen, scrolling has to run on unscaled time. Half a second covers about 95
    // units, so 50 leaves a margin.
    engine.time().SetTimeScale(0.0f);
    scroll->SetVelocity({0, 300});
    StepSeconds(0.5f);
    EXPECT_GT(Y(), 50);
}

// Sideways, the content moves left to show its right end, so x runs from 0 to -600. Dragging 100
// right gives -500, which is 500 / 600 of the way. The 20 units of upward movement must be dropped
// because vertical scrolling is off.
TEST_F(ScrollRectTest, AHorizontalListScrollsSideways) {
    content.SetAnchors({0, 0.5f}, {0, 0.5f});
    content.SetPivot({0, 0.5f});
    content.SetSizeDelta({1000, 400});
    content.SetAnchoredPosition({0, 0});
    scroll->SetHorizontal(true);
    scroll->SetVertical(false);
    scroll->SetNormalizedPosition({1, 0});
    EXPECT_FLOAT_EQ(content.anchoredPosition().x, -kTravel);
    Pointer(PointerPhase::Down, kCentre);
    Pointer(PointerPhase::Move, kCentre + Vector2{20, 0});
    Pointer(PointerPhase::Move, kCentre + Vector2{120, 20});
    EXPECT_FLOAT_EQ(content.anchoredPosition().x, -kTravel + 100);
    EXPECT_FLOAT_EQ(Y(), 0);
    EXPECT_NEAR(scroll->normalizedPosition().x, 5.0f / 6.0f, 1e-5);
}

// At 100 high in a view of 400 there is nothing to scroll, so both ends fall on the same position,
// 0. Clamped content cannot leave it; elastic content can be pulled away but springs back.
TEST_F(ScrollRectTest, ContentShorterThanTheViewStaysWhereItsPivotHoldsIt) {
    content.SetSizeDelta({400, 100});
    ui.Layout();
    scroll->SetMovementType(ScrollRect::MovementType::Clamped);
    Pull(200);
    EXPECT_FLOAT_EQ(Y(), 0);
    Release();
    scroll->SetMovementType(ScrollRect::MovementType::Elastic);
    Pull(200);
    EXPECT_GT(Y(), 0);
    Release();
    StepSeconds(1.0f);
    EXPECT_NEAR(Y(), 0, 1e-3);
}

}  // namespace
}  // namespace ui_test
