/*
 * Checks how anchors, pivot, offsets and size place a rect in its parent, and how screen size,
 * scaler and safe area shape the canvas around it. A test sets properties on elements, runs
 * ui.Layout and reads the rect back in canvas units; edits after that need another pass to reach
 * canvasRect. Placement and scaling run from tables, and the other tests cover nesting, transforms
 * and world space.
 */
#include <gtest/gtest.h>

#include "UiTest.h"
#include "engine/ui/SafeArea.h"

namespace ui_test {
namespace {

struct PlacementCase {
    const char* name;
    Vector2 anchorMin;
    Vector2 anchorMax;
    Vector2 pivot;
    Vector2 anchoredPosition;
    Vector2 sizeDelta;
    UiRect expected;  // in the 1080 x 1920 canvas
};

// Size is the anchor span plus sizeDelta, and the pivot lands at its share of the anchor span plus
// the anchored position. For the insets row: 1080 - 40 = 1040 wide, pivot at 540 - 10 = 530, left
// edge at 530 - 1040 / 2 = 10. For the top bar: pivot at 1920 - 100 = 1820, lower edge at 1820 -
// 80 = 1740.
const PlacementCase kPlacements[] = {
    {"centred point", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, {490, 935, 100, 50}},
    {"bottom-left point", {0, 0}, {0, 0}, {0, 0}, {10, 20}, {100, 50}, {10, 20, 100, 50}},
    {"top-right point", {1, 1}, {1, 1}, {1, 1}, {-10, -20}, {100, 50}, {970, 1850, 100, 50}},
    {"stretched over all", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {0, 0, 1080, 1920}},
    {"stretched with insets", {0, 0}, {1, 1}, {0.5f, 0.5f}, {-10, -10}, {-40, -60}, {10, 20, 1040, 1860}},
    {"top bar", {0, 1}, {1, 1}, {0.5f, 1}, {0, -100}, {-200, 80}, {100, 1740, 880, 80}},
    {"pivot at top-left corner",
     {0.5f, 0.5f},
     {0.5f, 0.5f},
     {0, 1},
     {0, 0},
     {200, 100},
     {540, 860, 200, 100}},
};

class RectPlacementTest : public UiTest, public ::testing::WithParamInterface<PlacementCase> {};

TEST_P(RectPlacementTest, AnchorsPivotAndSizeDeltaPlaceTheRect) {
    const PlacementCase& c = GetParam();
    RectTransform& rect = Element("e", c.sizeDelta);
    rect.SetAnchors(c.anchorMin, c.anchorMax);
    rect.SetPivot(c.pivot);
    rect.SetAnchoredPosition(c.anchoredPosition);
    ui.Layout();
    EXPECT_EQ(rect.canvasRect(), c.expected);
    // The local rect is the same box measured from the pivot.
    EXPECT_EQ(rect.rect().size(), c.expected.size());
    // The pivot is the local origin. A 200 x 100 rect with its pivot at (0, 1) therefore runs from
    // y = -100 up to 0.
    EXPECT_FLOAT_EQ(rect.rect().x, -c.pivot.x * c.expected.width);
    EXPECT_FLOAT_EQ(rect.rect().y, -c.pivot.y * c.expected.height);
    EXPECT_EQ(rect.anchoredPosition(), c.anchoredPosition);
}

INSTANTIATE_TEST_SUITE_P(Cases, RectPlacementTest, ::testing::ValuesIn(kPlacements), CaseName());

// The first offset is measured from the lower-left anchor and the second from the upper-right one,
// so negative values there pull inwards: 1080 - 10 - 30 = 1040 and 1920 - 20 - 40 = 1860.
TEST_F(UiTest, OffsetsSetTheEdgesRelativeToTheAnchors) {
    RectTransform& rect = Element("e", {0, 0});
    rect.SetAnchors({0, 0}, {1, 1});
    rect.SetOffsets({10, 20}, {-30, -40});
    ui.Layout();
    EXPECT_EQ(rect.canvasRect(), (UiRect{10, 20, 1040, 1860}));
    EXPECT_EQ(rect.offsetMin(), (Vector2{10, 20}));
    EXPECT_EQ(rect.offsetMax(), (Vector2{-30, -40}));
}

// The panel's centre is at 540 + 100 = 640, so it spans 440 to 840. The corner element hangs by
// its own lower-right corner from the panel's, which puts its left edge at 840 - 20 = 820.
TEST_F(UiTest, ChildrenAreLaidOutInsideTheirParent) {
    RectTransform& panel = Element("panel", {400, 300}, {100, 0});
    RectTransform& fill = Element("fill", panel, {0, 0});
    fill.SetAnchors({0, 0}, {1, 1});
    fill.SetOffsets({5, 5}, {-5, -5});
    RectTransform& corner = Element("corner", panel, {20, 20});
    corner.SetAnchors({1, 0}, {1, 0});
    corner.SetPivot({1, 0});
    ui.Layout();
    EXPECT_EQ(panel.canvasRect(), (UiRect{440, 810, 400, 300}));
    EXPECT_EQ(fill.canvasRect(), (UiRect{445, 815, 390, 290}));
    EXPECT_EQ(corner.canvasRect(), (UiRect{820, 810, 20, 20}));
}

TEST_F(UiTest, AnElementKeepsItsDistanceToItsAnchorsWhenTheParentResizes) {
    RectTransform& panel = Element("panel", {400, 300});
    RectTransform& badge = Element("badge", panel, {20, 20});
    badge.SetAnchors({1, 1}, {1, 1});
    badge.SetAnchoredPosition({-10, -10});
    ui.Layout();
    // The panel grows about its centre, so its top-right corner moves to (840, 1210). The badge's
    // centre follows to (830, 1200), and its lower-left corner is 10 less on each axis.
    panel.SetSizeDelta({600, 500});
    ui.Layout();
    EXPECT_EQ(badge.anchoredPosition(), (Vector2{-10, -10}));
    EXPECT_EQ(badge.canvasRect(), (UiRect{820, 1190, 20, 20}));
}

TEST_F(UiTest, MovingTheTransformMovesTheElementAndItsAnchoredPosition) {
    // Tweens and the framework move UI through localPosition.
    RectTransform& rect = Element("e", {100, 100}, {0, 200});
    ui.Layout();
    const Vector3 local = rect.transform().localPosition();
    // The anchored position has to follow at once, before any layout pass, and the next pass must
    // keep the move instead of putting the element back.
    rect.transform().SetLocalPosition({local.x + 50, local.y, local.z});
    EXPECT_EQ(rect.anchoredPosition(), (Vector2{50, 200}));
    ui.Layout();
    EXPECT_EQ(rect.canvasRect(), (UiRect{540, 1110, 100, 100}));
}

// canvasRect is the upright box around the transformed corners. Doubling 100 x 50 about the centre
// (540, 960) gives a lower-left corner of (440, 910); a quarter turn swaps width and height, with
// a little rounding from the rotation.
TEST_F(UiTest, ScaleAndRotationTurnTheCornersAboutThePivot) {
    RectTransform& rect = Element("e", {100, 50});
    rect.transform().SetLocalScale({2, 2, 1});
    ui.Layout();
    EXPECT_EQ(rect.canvasRect(), (UiRect{440, 910, 200, 100}));
    rect.transform().SetLocalScale({1, 1, 1});
    rect.transform().SetLocalEulerAngles({0, 0, 90});
    ui.Layout();
    const UiRect turned = rect.canvasRect();
    EXPECT_NEAR(turned.width, 50, 1e-3);
    EXPECT_NEAR(turned.height, 100, 1e-3);
    EXPECT_NEAR(turned.center().x, 540, 1e-3);
}

// Half the 1080 x 1920 reference gives a scale of 0.5. The centre at canvas (740, 960) becomes
// pixel (370, 480), and the 100-unit square reaches 25 pixels each way. World corner 0 is the
// lower left and corner 2 the upper right.
TEST_F(UiTest, UiWorldSpaceIsScreenPixels) {
    ui.SetScreenSize({540, 960});
    canvasObject.AddComponent<CanvasScaler>();
    RectTransform& rect = Element("e", {100, 100}, {200, 0});
    ui.Layout();
    EXPECT_FLOAT_EQ(rect.canvasScale(), 0.5f);
    const Vector3 world = rect.transform().position();
    EXPECT_FLOAT_EQ(world.x, 370);
    EXPECT_FLOAT_EQ(world.y, 480);
    Vector3 corners[4];
    rect.GetWorldCorners(corners);
    EXPECT_EQ(corners[0].xy(), (Vector2{345, 455}));
    EXPECT_EQ(corners[2].xy(), (Vector2{395, 505}));
}

// The anchors alone already span 540 x 1920, so reaching 100 x 40 takes a negative sizeDelta: 100
// - 540 = -440 and 40 - 1920 = -1880.
TEST_F(UiTest, SizeWithCurrentAnchorsWorksOnStretchedRects) {
    RectTransform& rect = Element("e", {0, 0});
    rect.SetAnchors({0.25f, 0}, {0.75f, 1});
    ui.Layout();
    rect.SetSizeWithCurrentAnchors(LayoutAxis::Horizontal, 100);
    rect.SetSizeWithCurrentAnchors(LayoutAxis::Vertical, 40);
    ui.Layout();
    EXPECT_EQ(rect.canvasRect().size(), (Vector2{100, 40}));
}

// Without a scaler, pixels and canvas units agree: 1080 - 20 = 1060 wide and 1920 - 88 - 34 = 1798
// high, starting 34 up. Clearing the insets must give back the full canvas, so the component has
// to react to later changes too.
TEST_F(UiTest, SafeAreaKeepsItsRectInsideTheInsets) {
    ui.SetSafeAreaInsets({.left = 0, .top = 88, .right = 20, .bottom = 34});
    RectTransform& safe = Element("safe", {0, 0});
    safe.gameObject().AddComponent<SafeArea>();
    ui.Layout();
    EXPECT_EQ(safe.canvasRect(), (UiRect{0, 34, 1060, 1798}));
    ui.SetSafeAreaInsets({});
    ui.Layout();
    EXPECT_EQ(safe.canvasRect(), (UiRect{0, 0, 1080, 1920}));
}

struct ScalerCase {
    const char* name;
    Vector2 screen;
    float match;
    float expectedScale;
};

// The scale blends the width and height ratios to the 1080 x 1920 reference by multiplying powers,
// not by averaging. Halfway at 1920 x 1920 that is sqrt(1.7778 * 1) = 1.3333, where a plain
// average would give 1.3889.
const ScalerCase kScalerCases[] = {
    {"reference", {1080, 1920}, 0.0f, 1.0f},
    {"half size match width", {540, 960}, 0.0f, 0.5f},
    {"half size match half", {540, 960}, 0.5f, 0.5f},
    {"half size match height", {540, 960}, 1.0f, 0.5f},
    {"wider match width", {1920, 1920}, 0.0f, 1920.0f / 1080.0f},
    {"wider match half", {1920, 1920}, 0.5f, 1.3333333f},
    {"wider match height", {1920, 1920}, 1.0f, 1.0f},
    {"taller match width", {1080, 2400}, 0.0f, 1.0f},
    {"taller match half", {1080, 2400}, 0.5f, 1.1180340f},
    {"taller match height", {1080, 2400}, 1.0f, 1.25f},
};

class ScalerTest : public UiTest, public ::testing::WithParamInterface<ScalerCase> {};

TEST_P(ScalerTest, ScaleAndCanvasSizeFollowTheScreen) {
    const ScalerCase& c = GetParam();
    ui.SetScreenSize(c.screen);
    canvasObject.AddComponent<CanvasScaler>()->SetMatchWidthOrHeight(c.match);
    ui.Layout();
    EXPECT_NEAR(canvasRect().canvasScale(), c.expectedScale, 1e-5);
    // The canvas always covers the whole screen, in canvas units.
    EXPECT_NEAR(canvasRect().rect().width * c.expectedScale, c.screen.x, 1e-2);
    EXPECT_NEAR(canvasRect().rect().height * c.expectedScale, c.screen.y, 1e-2);
}

INSTANTIATE_TEST_SUITE_P(Cases, ScalerTest, ::testing::ValuesIn(kScalerCases), CaseName());

// The screen changes the canvas size here, not the scale: 800 / 2 = 400 and 600 / 2 = 300.
TEST_F(UiTest, ConstantPixelSizeIgnoresTheScreen) {
    ui.SetScreenSize({800, 600});
    CanvasScaler* scaler = canvasObject.AddComponent<CanvasScaler>();
    scaler->SetScaleMode(CanvasScaler::ScaleMode::ConstantPixelSize);
    scaler->SetScaleFactor(2.0f);
    ui.Layout();
    EXPECT_EQ(canvasRect().rect().size(), (Vector2{400, 300}));
}

}  // namespace
}  // namespace ui_test
