/*
 * Lays out children under vertical, horizontal and grid groups and checks the resulting canvas
 * rects. The fixture makes one group; a test adds a layout component to it, creates children and
 * runs ui.Layout, after which positions can be read. Changes made later show up after another
 * Layout call. The last tests add fitters, where sizes flow the other way, from the content to the
 * element holding it.
 */
#include <gtest/gtest.h>

#include <vector>

#include "UiTest.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace ui_test {
namespace {

// A 400 x 400 group in the middle of the canvas: its top-left corner is (340, 1160).
class LayoutGroupTest : public UiTest {
protected:
    // From the 1080 x 1920 canvas: 1080 / 2 - 200 = 340 and 1920 / 2 + 200 = 1160.
    static constexpr Vector2 kTopLeft{340, 1160};

    LayoutGroupTest() : group(Element("group", {400, 400})) {}

    // Creates one child per size, in order. The groups place children in that order, so index i of
    // the result matches sizes[i].
    std::vector<RectTransform*> Children(const std::vector<Vector2>& sizes) {
        std::vector<RectTransform*> children;
        for (size_t i = 0; i < sizes.size(); ++i) children.push_back(&Element("child", group, sizes[i]));
        return children;
    }
    // A child's rect from the group's top-left corner, y down: x, y, width, height.
    UiRect FromTopLeft(const RectTransform& child) const {
        // Canvas y points up and r.y is the lower edge, so the distance down is measured to r.y +
        // r.height. The result holds while the group keeps its original top-left corner.
        const UiRect r = child.canvasRect();
        return {r.x - kTopLeft.x, kTopLeft.y - (r.y + r.height), r.width, r.height};
    }

    RectTransform& group;
};

// Each child starts after the previous one and the spacing: 30, then 30 + 50 + 5 = 85, then 85 +
// 60 + 5 = 150. Children keep their own sizes because the group is not told to control them.
TEST_F(LayoutGroupTest, VerticalGroupStacksWithPaddingAndSpacing) {
    auto& layout = *group.gameObject().AddComponent<VerticalLayoutGroup>();
    layout.SetPadding({.left = 10, .right = 20, .top = 30, .bottom = 40});
    layout.SetSpacing(5);
    const auto children = Children({{100, 50}, {200, 60}, {150, 40}});
    ui.Layout();
    EXPECT_EQ(FromTopLeft(*children[0]), (UiRect{10, 30, 100, 50}));
    EXPECT_EQ(FromTopLeft(*children[1]), (UiRect{10, 85, 200, 60}));
    EXPECT_EQ(FromTopLeft(*children[2]), (UiRect{10, 150, 150, 40}));
}

// The controlled width is 400 - 10 - 20 = 370 for both children. Along the stack, the children's
// own height of 50 gives way to the preferred one.
TEST_F(LayoutGroupTest, ControlledChildrenFillAcrossAndTakeTheirPreferredSizeAlong) {
    auto& layout = *group.gameObject().AddComponent<VerticalLayoutGroup>();
    layout.SetPadding({.left = 10, .right = 20});
    layout.SetControlChildWidth(true);
    layout.SetControlChildHeight(true);
    const auto children = Children({{100, 50}, {100, 50}});
    // The two children get their preferred height from different sources: 70 set by hand here, and
    // two lines of 20 from the text below.
    children[0]->gameObject().AddComponent<LayoutElement>()->SetPreferredSize(LayoutAxis::Vertical, 70);
    Text& label = *children[1]->gameObject().AddComponent<Text>();
    label.SetFontSize(20);
    label.SetText("two\nlines");
    ui.Layout();
    EXPECT_EQ(FromTopLeft(*children[0]), (UiRect{10, 0, 370, 70}));
    EXPECT_EQ(FromTopLeft(*children[1]), (UiRect{10, 70, 370, 40}));
}

TEST_F(LayoutGroupTest, ChildAlignmentPlacesTheBlock) {
    auto& layout = *group.gameObject().AddComponent<HorizontalLayoutGroup>();
    layout.SetSpacing(10);
    layout.SetChildAlignment(TextAnchor::MiddleCenter);
    const auto children = Children({{100, 40}, {80, 60}});
    ui.Layout();
    // 190 wide in 400: 105 free on each side; each child centred vertically.
    EXPECT_EQ(FromTopLeft(*children[0]), (UiRect{105, 180, 100, 40}));
    EXPECT_EQ(FromTopLeft(*children[1]), (UiRect{215, 170, 80, 60}));
    // The block now ends at the right edge: it starts at 400 - 190 = 210, so the second child is
    // at 210 + 100 + 10 = 320. Vertically the child sits on the bottom, at 400 - 60 = 340.
    layout.SetChildAlignment(TextAnchor::LowerRight);
    ui.Layout();
    EXPECT_EQ(FromTopLeft(*children[1]), (UiRect{320, 340, 80, 60}));
}

// Neither left-out child may leave a gap, so the third child takes the first slot at 0 and the
// fourth follows at 50. The ignored one stays centred on the canvas: 540 - 50 = 490 and 960 - 25 =
// 935.
TEST_F(LayoutGroupTest, IgnoredAndInactiveChildrenAreLeftOut) {
    group.gameObject().AddComponent<VerticalLayoutGroup>();
    const auto children = Children({{100, 50}, {100, 50}, {100, 50}, {100, 50}});
    children[0]->gameObject().AddComponent<LayoutElement>()->SetIgnoreLayout(true);
    children[1]->gameObject().SetActive(false);
    ui.Layout();
    EXPECT_EQ(FromTopLeft(*children[2]).y, 0);
    EXPECT_EQ(FromTopLeft(*children[3]).y, 50);
    // Left alone where its own anchors put it.
    EXPECT_EQ(children[0]->canvasRect(), (UiRect{490, 935, 100, 50}));
}

struct GridCase {
    const char* name;
    GridLayoutGroup::Constraint constraint;
    // Columns or rows, depending on the constraint. The flexible row passes 1 and still expects
    // three columns, as the width decides there.
    int count;
    int childCount;
    std::vector<Vector2> expectedTopLefts;  // of each child, from the group's corner
};

// Cells are 110 apart, 100 plus a gap of 10. Two rows for five children need 5 / 2 rounded up, so
// three columns, and children still fill row by row: the fourth starts the second row.
const GridCase kGrids[] = {
    {"three columns",
     GridLayoutGroup::Constraint::FixedColumnCount,
     3,
     5,
     {{0, 0}, {110, 0}, {220, 0}, {0, 110}, {110, 110}}},
    {"two rows",
     GridLayoutGroup::Constraint::FixedRowCount,
     2,
     5,
     {{0, 0}, {110, 0}, {220, 0}, {0, 110}, {110, 110}}},
    // (400 + 10) / 110 = 3 cells fit the width.
    {"flexible", GridLayoutGroup::Constraint::Flexible, 1, 4, {{0, 0}, {110, 0}, {220, 0}, {0, 110}}},
};

class GridTest : public LayoutGroupTest, public ::testing::WithParamInterface<GridCase> {};

TEST_P(GridTest, FillsRowsOfEqualCells) {
    const GridCase& c = GetParam();
    auto& grid = *group.gameObject().AddComponent<GridLayoutGroup>();
    grid.SetCellSize({100, 100});
    grid.SetSpacing({10, 10});
    grid.SetConstraint(c.constraint);
    grid.SetConstraintCount(c.count);
    // The children start at 30 x 30 so that the 100 x 100 check shows the grid sizing them.
    const auto children = Children(std::vector<Vector2>(c.childCount, Vector2{30, 30}));
    ui.Layout();
    for (int i = 0; i < c.childCount; ++i) {
        const UiRect r = FromTopLeft(*children[i]);
        EXPECT_EQ(r.min(), c.expectedTopLefts[i]) << "child " << i;
        EXPECT_EQ(r.size(), (Vector2{100, 100}));
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, GridTest, ::testing::ValuesIn(kGrids), CaseName());

// No constraint is set, so this relies on a new grid being flexible. At 320 wide, (320 + 10) / 110
// is exactly 3; at 319 it falls just short, and the third child drops to a second row, which means
// a smaller y.
TEST_F(LayoutGroupTest, AFlexibleGridFitsAsManyCellsAsTheWidthHolds) {
    auto& grid = *group.gameObject().AddComponent<GridLayoutGroup>();
    grid.SetCellSize({100, 100});
    grid.SetSpacing({10, 10});
    const auto children = Children(std::vector<Vector2>(3, Vector2{30, 30}));
    // Three cells and two gaps are exactly 320 wide.
    group.SetSizeDelta({320, 400});
    ui.Layout();
    EXPECT_EQ(children[2]->canvasRect().y, children[0]->canvasRect().y);
    group.SetSizeDelta({319, 400});
    ui.Layout();
    EXPECT_LT(children[2]->canvasRect().y, children[0]->canvasRect().y);
}

TEST_F(LayoutGroupTest, FitterSizesAListToItsChildren) {
    auto& layout = *group.gameObject().AddComponent<VerticalLayoutGroup>();
    layout.SetPadding({.top = 10, .bottom = 10});
    layout.SetSpacing(4);
    group.gameObject().AddComponent<ContentSizeFitter>()->SetVerticalFit(
        ContentSizeFitter::FitMode::PreferredSize);
    // Anchors and pivot both sit on the top edge, so a change of height moves the lower edge
    // alone. With a centred pivot the list would grow both ways.
    group.SetAnchors({0.5f, 1}, {0.5f, 1});
    group.SetPivot({0.5f, 1});
    Children({{100, 50}, {100, 50}, {100, 50}});
    ui.Layout();
    EXPECT_EQ(group.canvasRect().height, 10 + 3 * 50 + 2 * 4 + 10);
    // Top-pivoted, it grows downwards from the top of the canvas.
    EXPECT_EQ(group.canvasRect().y + group.canvasRect().height, 1920);
}

// Both axes follow the text: five letters give 50, so 10 per letter at font size 20, and one line
// is 20 high. The initial 10 x 10 must not survive.
TEST_F(LayoutGroupTest, FitterSizesALabelToItsText) {
    RectTransform& rect = Element("label", {10, 10});
    Text& label = *rect.gameObject().AddComponent<Text>();
    label.SetFontSize(20);
    label.SetText("hello");
    auto& fitter = *rect.gameObject().AddComponent<ContentSizeFitter>();
    fitter.SetHorizontalFit(ContentSizeFitter::FitMode::PreferredSize);
    fitter.SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    ui.Layout();
    EXPECT_EQ(rect.canvasRect().size(), (Vector2{50, 20}));
}

TEST_F(LayoutGroupTest, NestedFittedGroupsGrowWithTheirContent) {
    // A list whose rows are themselves fitted rows of labels.
    auto& list = *group.gameObject().AddComponent<VerticalLayoutGroup>();
    list.SetControlChildWidth(true);
    group.gameObject().AddComponent<ContentSizeFitter>()->SetVerticalFit(
        ContentSizeFitter::FitMode::PreferredSize);
    for (const char* text : {"one", "two\nlines"}) {
        // Rows start with no size at all and labels at 10 high, so the final height can come from
        // the text alone.
        RectTransform& row = Element("row", group, {0, 0});
        row.gameObject().AddComponent<HorizontalLayoutGroup>();
        row.gameObject().AddComponent<ContentSizeFitter>()->SetVerticalFit(
            ContentSizeFitter::FitMode::PreferredSize);
        Text& label = *Element("label", row, {100, 10}).gameObject().AddComponent<Text>();
        label.SetFontSize(20);
        label.SetText(text);
        label.gameObject().AddComponent<ContentSizeFitter>()->SetVerticalFit(
            ContentSizeFitter::FitMode::PreferredSize);
    }
    // One pass has to carry the text heights up through three levels, from label to row to list.
    // The result is one line of 20 plus two lines of 20.
    ui.Layout();
    EXPECT_EQ(group.canvasRect().height, 20 + 40);
}

}  // namespace
}  // namespace ui_test
