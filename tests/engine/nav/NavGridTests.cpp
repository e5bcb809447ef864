/*
 * Pins down how a navigation grid maps points to cells, counts its changes and answers distance
 * and clearance questions. Grids are built from a cell list, a definition struct or text rows,
 * where the row gives y and the column gives x. A cell is one unit wide, so world coordinates and
 * cell numbers can be compared directly. Several case tables put values just either side of a
 * limit, so a slip in rounding or comparison flips a result.
 */
#include <gtest/gtest.h>

#include <vector>

#include "NavTestSupport.h"
#include "engine/core/Log.h"
#include "engine/nav/NavGrid.h"

namespace engine {
namespace {

using test::GridFromText;

TEST(NavGridTest, BuiltFromWalkableCellsCoversNegativeCoordinates) {
    const std::vector<NavCell> cells{{-3, -2}, {1, 4}, {0, 0}};
    const NavGrid grid = NavGrid::FromWalkableCells(cells);

    // The grid is the bounding box of the listed cells: x runs from -3 to 1, giving width 5, and y
    // from -2 to 4, giving height 7.
    EXPECT_EQ(grid.Origin(), (NavCell{-3, -2}));
    EXPECT_EQ(grid.Width(), 5);
    EXPECT_EQ(grid.Height(), 7);
    for (const NavCell cell : cells) {
        EXPECT_TRUE(grid.IsWalkable(cell));
        EXPECT_EQ(grid.CellOf(grid.IndexOf(cell)), cell);
    }
    // (-2, -2) lies inside the bounding box but was not listed, so it is blocked; (2, 4) is one
    // column past the right edge.
    EXPECT_FALSE(grid.IsWalkable(NavCell{-2, -2}));
    EXPECT_FALSE(grid.IsWalkable(NavCell{2, 4}));
}

// Truncating towards zero would put (-0.5, -1.2) in cell (0, -1) instead of (-1, -2).
TEST(NavGridTest, CellAtFloorsTowardsNegativeInfinity) {
    struct Case {
        Vector2 point;
        NavCell cell;
    };
    for (const Case& c : {Case{{0.0f, 0.0f}, {0, 0}}, Case{{-0.5f, -1.2f}, {-1, -2}},
                          Case{{1.0f, 0.999f}, {1, 0}}, Case{{-2.0f, 3.5f}, {-2, 3}}}) {
        EXPECT_EQ(NavGrid::CellAt(c.point), c.cell) << c.point.x << ", " << c.point.y;
    }
}

TEST(NavGridTest, GenerationRisesOnlyOnRealChanges) {
    NavGrid grid(NavGridDef{.width = 3, .height = 3, .walkable = true});
    const auto start = grid.Generation();

    grid.SetWalkable({1, 1}, true);
    EXPECT_EQ(grid.Generation(), start);
    grid.SetWalkable({1, 1}, false);
    EXPECT_EQ(grid.Generation(), start + 1);
    EXPECT_FALSE(grid.IsWalkable(NavCell{1, 1}));
}

TEST(NavGridTest, ChangingACellOutsideTheGridIsLoggedAndIgnored) {
    Log::SetStderrEnabled(false);
    // The sink has to exist before the call that logs, or the warning would not be captured.
    CapturingLogSink log;
    NavGrid grid(NavGridDef{.width = 2, .height = 2, .walkable = true});

    grid.SetWalkable({5, -1}, true);

    EXPECT_TRUE(log.Contains(LogSeverity::Warning, "outside the grid"));
    EXPECT_EQ(grid.Generation(), 0u);
    EXPECT_FALSE(grid.IsWalkable(NavCell{5, -1}));
}

TEST(NavGridTest, NearestWalkableCellMeasuresToTheCellArea) {
    const NavGrid grid = GridFromText({
        "#####",
        "#####",
        "##..#",
    });
    struct Case {
        Vector2 point;
        float maxDistance;
        std::optional<NavCell> expected;
    };
    // Distance runs to the nearest edge of a cell, not to its centre: from (0.1, 2.9) to cell (2,
    // 2) it is 2 - 0.1 = 1.9, so a limit of 2.0 finds it and 1.5 does not.
    const Case cases[] = {
        {{2.5f, 2.5f}, NavGrid::kUnlimitedDistance, NavCell{2, 2}},  // already walkable
        {{3.9f, 0.5f},
         NavGrid::kUnlimitedDistance,
         NavCell{3, 2}},  // the cell straight across beats the diagonal one
        {{0.1f, 2.9f}, 2.0f, NavCell{2, 2}},
        {{0.1f, 2.9f}, 1.5f, std::nullopt},                           // 1.9 units away
        {{30.0f, 2.5f}, NavGrid::kUnlimitedDistance, NavCell{3, 2}},  // far outside the grid
    };
    for (const Case& c : cases) {
        EXPECT_EQ(grid.NearestWalkableCell(c.point, c.maxDistance), c.expected)
            << c.point.x << ", " << c.point.y;
    }
}

TEST(NavGridTest, NearestWalkableCellOfAnAllBlockedGridIsNone) {
    const NavGrid grid(NavGridDef{.width = 4, .height = 4});
    EXPECT_EQ(grid.NearestWalkableCell({1.0f, 1.0f}), std::nullopt);
}

TEST(NavGridTest, SegmentTestKeepsTheRadiusOffBlockedCells) {
    // The blocked cell (2, 2) covers [2, 3) x [2, 3).
    const NavGrid grid = GridFromText({
        ".....",
        ".....",
        "..#..",
        ".....",
        ".....",
    });
    struct Case {
        const char* name;
        Vector2 from;
        Vector2 to;
        float radius;
        bool clear;
    };
    // The radius widens the line on both axes: at y = 1.8 a radius of 0.15 reaches 1.95 and stays
    // clear, while 0.25 reaches 2.05 and enters the cell. Cells outside the grid count as blocked,
    // so a segment ending at x = 6.5 fails.
    const Case cases[] = {
        {"row above", {0.5f, 1.5f}, {4.5f, 1.5f}, 0.4f, true},
        {"through the cell", {0.5f, 2.5f}, {4.5f, 2.5f}, 0.1f, false},
        {"passes 0.2 beside, radius 0.25", {0.5f, 1.8f}, {4.5f, 1.8f}, 0.25f, false},
        {"passes 0.2 beside, radius 0.15", {0.5f, 1.8f}, {4.5f, 1.8f}, 0.15f, true},
        {"vertical beside", {1.7f, 0.5f}, {1.7f, 4.5f}, 0.2f, true},
        {"vertical too close", {1.7f, 0.5f}, {1.7f, 4.5f}, 0.35f, false},
        {"diagonal grazing the corner", {0.5f, 3.5f}, {3.5f, 0.5f}, 0.1f, false},
        {"diagonal clear of the corner", {0.5f, 2.5f}, {2.5f, 0.5f}, 0.3f, true},
        {"leaves the grid", {3.5f, 3.5f}, {6.5f, 3.5f}, 0.1f, false},
        {"a point", {4.5f, 4.5f}, {4.5f, 4.5f}, 0.1f, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(grid.IsSegmentClear(c.from, c.to, c.radius), c.clear) << c.name;
        // Clearance must not depend on the direction of travel.
        EXPECT_EQ(grid.IsSegmentClear(c.to, c.from, c.radius), c.clear) << c.name << " (reversed)";
    }
}

TEST(NavGridTest, SegmentWithNoRadiusCannotSlipBetweenCellsTouchingAtACorner) {
    const NavGrid grid = GridFromText({
        ".#",
        "#.",
    });
    // The line passes exactly through (1, 1), where the two blocked cells meet, without entering
    // the inside of either, so the corner itself has to stop it.
    EXPECT_FALSE(grid.IsSegmentClear({0.5f, 0.5f}, {1.5f, 1.5f}, 0.0f));
}

}  // namespace
}  // namespace engine
