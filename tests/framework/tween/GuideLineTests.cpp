/*
 * Checks the geometry that extends the sides of a widget to the edges of the screen. The first
 * tests take the steps singly: where two lines meet, which meeting is nearer to a given point,
 * which edge a point lies on and how far a wide line is pushed past it. The last test runs the
 * calculation as a whole on a tilted square and expects one line per side.
 */
#include <gtest/gtest.h>

#include <optional>

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/ui/UiSystem.h"
#include "framework/tween/LineInfo.h"
#include "framework/tween/Qir_AnimateTool.h"
#include "framework/tween/Qir_UICalculator.h"
#include "framework/uieffects/UICamera.h"

namespace {

using engine::Vector2;
using engine::Vector3;
using framework::LineInfo;
using framework::Qir_AnimateTool;
using framework::Qir_UICalculator;
using Edge = framework::LineInfo::EdgeType;

// A vertical line has no slope, so it is tried as the first and as the second argument: x = 5
// against y = 2x gives (5, 10) both ways. The lines have no ends: y = x and y = 10 - x meet at (5,
// 5), outside both pairs of points. Parallel lines, vertical ones included, give no value.
TEST(LineIntersections, MeetingPointsOfInfiniteLines) {
    const struct {
        const char* name;
        Vector2 a1, a2, b1, b2;
        std::optional<Vector2> meet;
    } cases[] = {
        {"vertical meets sloped", {5, 0}, {5, 1}, {0, 0}, {1, 2}, Vector2{5, 10}},
        {"sloped meets vertical", {0, 0}, {1, 2}, {5, 0}, {5, 1}, Vector2{5, 10}},
        {"crossing", {0, 0}, {2, 2}, {0, 2}, {2, 0}, Vector2{1, 1}},
        {"beyond the segments", {0, 0}, {1, 1}, {10, 0}, {11, -1}, Vector2{5, 5}},
        {"parallel", {0, 0}, {1, 1}, {0, 1}, {1, 2}, std::nullopt},
        {"both vertical", {1, 0}, {1, 1}, {2, 0}, {2, 5}, std::nullopt},
        {"horizontal meets vertical", {0, 3}, {1, 3}, {7, 0}, {7, 1}, Vector2{7, 3}},
    };
    for (const auto& c : cases) {
        const auto meet = Qir_UICalculator::CalculateIntersection(c.a1, c.a2, c.b1, c.b2);
        // Stops the test on a mismatch, so that the values below are read only when both are
        // present.
        ASSERT_EQ(meet.has_value(), c.meet.has_value()) << c.name;
        if (!meet) continue;
        EXPECT_NEAR(meet->x, c.meet->x, 1e-4f) << c.name;
        EXPECT_NEAR(meet->y, c.meet->y, 1e-4f) << c.name;
    }
}

// The last argument is the point that distances are measured from. The diagonal meets the top edge
// at (10, 10) and the right edge at (20, 20), about 14.1 and 28.3 away, so the top wins.
TEST(LineIntersections, TheNearerMeetingWinsAndATieGoesToTheSecondLine) {
    // A diagonal through the origin against the top (y = 10) and right (x = 20) edges.
    const auto top = Qir_AnimateTool::CalculateNearestIntersection({0, 0}, {1, 1}, {0, 10}, {20, 10},
                                                                   {20, 10}, {20, 0}, {0, 0});
    ASSERT_TRUE(top);
    EXPECT_EQ(*top, Vector2(10, 10));
    // The lines y = 10 and x = 10 both meet the diagonal at (10, 10), so the two distances are
    // equal.
    const auto tie = Qir_AnimateTool::CalculateNearestIntersection({0, 0}, {1, 1}, {0, 10}, {1, 10}, {10, 0},
                                                                   {10, 1}, {0, 0});
    ASSERT_TRUE(tie);
    EXPECT_EQ(*tie, Vector2(10, 10));
    // The first line, y = x + 1, is parallel to the diagonal and drops out, which leaves x = 4 and
    // the point (4, 4).
    const auto onlySecond =
        Qir_AnimateTool::CalculateNearestIntersection({0, 0}, {1, 1}, {0, 1}, {1, 2}, {4, 0}, {4, 1}, {0, 0});
    ASSERT_TRUE(onlySecond);
    EXPECT_EQ(*onlySecond, Vector2(4, 4));
    EXPECT_FALSE(Qir_AnimateTool::CalculateNearestIntersection({0, 0}, {1, 1}, {0, 1}, {1, 2}, {0, 2}, {1, 3},
                                                               {0, 0}));
}

TEST(ScreenEdges, PointsAreRoundedToTheNearestPixelBeforeTheyAreSorted) {
    const Vector2 screen{1280, 720};
    // The value 0.5 counts as 0 and 719.5 as 720, as rounding halves to the even number gives,
    // while 1.5 becomes 2 and lies on no edge. In the two corners the side edge wins: (1280, 720)
    // is Right and not Top, (0, 0) is Left and not Bottom.
    const struct {
        Vector2 point;
        Edge edge;
    } cases[] = {
        {{0, 300.5f}, Edge::Left},   {{1280, 720}, Edge::Right}, {{640, 720}, Edge::Top},
        {{640, 0}, Edge::Bottom},    {{0.5f, 300}, Edge::Left},  {{1.5f, 300}, Edge::None},
        {{1279.6f, 5}, Edge::Right}, {{640, 719.5f}, Edge::Top}, {{640, 360}, Edge::None},
        {{0, 0}, Edge::Left},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Qir_AnimateTool::GetEdgePointType(c.point, screen), c.edge)
            << c.point.x << ", " << c.point.y;
    }
}

TEST(ScreenEdges, AWideLineIsPushedOnSoItsWholeEndReachesTheEdge) {
    LineInfo line;
    line.point1_widget_world = {0, 0, 0};
    line.point2_edge_world = {100, 50, 0};
    // Half of this is the 10 in the extension below. The ratio is the movement along the edge over
    // the movement towards it, so a line that meets the edge squarely is not extended.
    line.width = 20;
    line.edgeType = Edge::Right;
    const Vector3 better = line.CalculateBetterEdgePoint_world();
    // Extension 10 × |50 / 100| = 5 along the unit direction (2, 1) / √5.
    EXPECT_NEAR(better.x, 100 + 5 * 2 / std::sqrt(5.0f), 1e-4f);
    EXPECT_NEAR(better.y, 50 + 5 * 1 / std::sqrt(5.0f), 1e-4f);
    line.edgeType = Edge::None;
    EXPECT_EQ(line.CalculateBetterEdgePoint_world(), line.point2_edge_world);
    // Both ends now coincide, so there is neither a ratio nor a direction to extend along.
    line.point2_edge_world = line.point1_widget_world;
    line.edgeType = Edge::Top;
    EXPECT_EQ(line.CalculateBetterEdgePoint_world(), line.point1_widget_world) << "no direction, no move";
}

TEST(GuideLines, EachSideOfAWidgetIsExtendedToTheEdgeItPointsAt) {
    engine::Engine engine;
    engine::UiSystem::Of(engine).SetScreenSize({1000, 800});
    // Without a camera there is no result at all, rather than four invalid lines.
    EXPECT_FALSE(Qir_AnimateTool::CalculateTweenLines(nullptr, {}, {}, {}, {}, 4.0f));
    auto* camera = engine.scene().CreateGameObject("UICamera").AddComponent<framework::UICamera>();
    // A tilted square: each side leaves the screen through a different edge.
    const Vector3 bl{400, 300, 0}, tl{350, 500, 0}, tr{550, 550, 0}, br{600, 350, 0};
    const auto lines = Qir_AnimateTool::CalculateTweenLines(camera, bl, tl, tr, br, 4.0f);
    ASSERT_TRUE(lines);
    const Edge expected[] = {Edge::Top, Edge::Right, Edge::Bottom, Edge::Left};
    const Vector3 starts[] = {bl, tl, tr, br};
    for (int i = 0; i < 4; ++i) {
        const LineInfo& line = (*lines)[i];
        EXPECT_TRUE(line.isValid) << i;
        EXPECT_EQ(line.point1_widget_world, starts[i]) << i;
        EXPECT_EQ(line.edgeType, expected[i]) << i;
        EXPECT_EQ(line.width, 4.0f);
    }
    // Line 0 runs from BL through TL: slope -4, so it meets y = 800 at x = 275.
    EXPECT_NEAR((*lines)[0].point2_edge_world.x, 275.0f, 1e-3f);
    EXPECT_NEAR((*lines)[0].point2_edge_world.y, 800.0f, 1e-3f);
}

}  // namespace
