/*
 * Checks the path finder from simple hand-drawn grids up to a large maze and random grids. A query
 * takes two points and a radius and fills a NavPath with corners and a status; the tests then
 * judge the status, the end point, the length and the clearance. Exact corner positions are rarely
 * fixed, so lengths are held between bounds and clearance is sampled by PathKeepsClear. A
 * destination that cannot be reached still counts as a successful query with a Partial path, and
 * failure is reserved for a grid with nowhere to stand.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

#include "NavTestSupport.h"
#include "ReferencePaths.h"
#include "engine/nav/NavGrid.h"
#include "engine/nav/NavPath.h"
#include "engine/nav/NavPathFinder.h"
#include "engine/nav/scenarios/CorridorMaze.h"

namespace engine {
namespace {

using test::GridFromText;
using test::PathKeepsClear;

constexpr float kTolerance = 1.0e-4f;

void ExpectNear(Vector2 actual, Vector2 expected, float tolerance = kTolerance) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
}

// Copies the corners into a vector, so that two paths can be compared with one equality check and
// the copy outlives the path.
std::vector<Vector2> CornersOf(const NavPath& path) {
    return {path.Corners().begin(), path.Corners().end()};
}

// A new finder for each call keeps queries independent; tests about reuse build their own. The
// check is EXPECT_TRUE because the fatal ASSERT macros cannot be used in a function that returns a
// value. It also passes for Partial paths, so callers must check the status themselves.
NavPath FindPath(const NavGrid& grid, Vector2 from, Vector2 to, float radius = kNavDefaultAgentRadius) {
    NavPathFinder finder(grid);
    NavPath path;
    EXPECT_TRUE(finder.CalculatePath(from, to, path, radius));
    return path;
}

TEST(NavPathFinderTest, OpenGroundGivesOneStraightSegment) {
    const NavGrid grid(NavGridDef{.origin = {-5, -3}, .width = 12, .height = 6, .walkable = true});
    struct Case {
        Vector2 from;
        Vector2 to;
    };
    // The grid spans x from -5 to 7 and y from -3 to 3. The second case crosses it almost corner
    // to corner at an angle that no chain of cell steps follows, and the last has both ends inside
    // cell (0, 0).
    for (const Case& c : {Case{{-4.5f, 0.5f}, {5.5f, 0.5f}}, Case{{-4.5f, -2.5f}, {6.5f, 2.5f}},
                          Case{{0.25f, 0.75f}, {0.6f, 0.1f}}}) {
        const NavPath path = FindPath(grid, c.from, c.to);
        EXPECT_EQ(path.Status(), NavPathStatus::Complete);
        // Fatal, because the lines below index the corners.
        ASSERT_EQ(path.Corners().size(), 2u);
        ExpectNear(path.Corners()[0], c.from);
        ExpectNear(path.End(), c.to);
        EXPECT_NEAR(path.Length(), Vector2::Distance(c.from, c.to), kTolerance);
    }
}

// The wall fills x from 5 to 6 and y from 0 to 4, leaving row 4 as the one way round.
TEST(NavPathFinderTest, PathAroundAWallKeepsTheAgentRadiusClearOfIt) {
    const NavGrid grid = GridFromText({
        ".....#....",
        ".....#....",
        ".....#....",
        ".....#....",
        "..........",
    });
    const Vector2 from{1.5f, 0.5f};
    const Vector2 to{8.5f, 0.5f};
    for (const float radius : {0.0f, 0.15f, 0.3f, 0.45f}) {
        const NavPath path = FindPath(grid, from, to, radius);
        EXPECT_EQ(path.Status(), NavPathStatus::Complete) << radius;
        EXPECT_TRUE(PathKeepsClear(grid, path, radius)) << radius;
        // The wall blocks the straight line, so there must be at least one bend between the two
        // ends.
        EXPECT_GE(path.Corners().size(), 3u) << radius;
        // No shorter than the taut string round the wall's end, and no longer than bending at the
        // centres of the two cells beside it, which the unsmoothed cell chain would exceed.
        const float tautString =
            Vector2::Distance(from, {5.0f, 4.0f}) + 1.0f + Vector2::Distance({6.0f, 4.0f}, to);
        // With these points the taut string measures about 4.95 + 1 + 4.30 = 10.25 and the route
        // through the cell centres 5 + 2 + 4.47 = 11.47, so the path has to fall between the two.
        const float viaCellCentres =
            Vector2::Distance(from, {4.5f, 4.5f}) + 2.0f + Vector2::Distance({6.5f, 4.5f}, to);
        EXPECT_GE(path.Length(), tautString) << radius;
        EXPECT_LE(path.Length(), viaCellCentres + kTolerance) << radius;
    }
}

TEST(NavPathFinderTest, DiagonalPastABlockedCornerIsRefused) {
    // (1, 0) is blocked: the straight line from (0, 0) to (1, 1) would scrape its corner.
    const NavGrid grid = GridFromText({
        ".#",
        "..",
    });
    for (const float radius : {0.0f, 0.15f, 0.4f}) {
        const NavPath path = FindPath(grid, {0.5f, 0.5f}, {1.5f, 1.5f}, radius);
        EXPECT_EQ(path.Status(), NavPathStatus::Complete);
        // The way round leads through cell (0, 1), which gives a start, one bend and an end, even
        // with a radius of zero.
        EXPECT_EQ(path.Corners().size(), 3u) << radius;
        EXPECT_TRUE(PathKeepsClear(grid, path, radius)) << radius;
    }
}

TEST(NavPathFinderTest, CellsTouchingOnlyAtACornerDoNotConnect) {
    const NavGrid grid = GridFromText({
        ".#",
        "#.",
    });
    const NavPath path = FindPath(grid, {0.5f, 0.5f}, {1.5f, 1.5f}, 0.0f);

    // The goal cell is walkable but cut off, so the path must not leave the start cell.
    EXPECT_EQ(path.Status(), NavPathStatus::Partial);
    for (const Vector2 corner : path.Corners()) {
        EXPECT_EQ(NavGrid::CellAt(corner), (NavCell{0, 0}));
    }
}

// The way out runs up column 1, along row 0 and down column 4 before turning back into cell (3,
// 2). Both ends are 0.05 from a wall, less than the radius of 0.3, so a search insisting on full
// clearance at its ends would find nothing.
TEST(NavPathFinderTest, EndPointsHuggingAWallStillGetAPathAlongTheCells) {
    const NavGrid grid = GridFromText({
        "#.....",
        "#.##..",
        "#.#...",
    });
    constexpr float radius = 0.3f;
    const Vector2 from{1.05f, 2.5f};  // 0.05 from the wall on its left: no wide line leaves it
    const Vector2 to{3.05f, 2.95f};   // in the pocket under the wall's overhang
    const NavPath path = FindPath(grid, from, to, radius);

    EXPECT_EQ(path.Status(), NavPathStatus::Complete);
    ExpectNear(path.End(), to);
    // A zero radius is used because the end points themselves cannot satisfy 0.3.
    EXPECT_TRUE(PathKeepsClear(grid, path, 0.0f));  // on walkable cells all the way
}

TEST(NavPathFinderTest, UnreachableDestinationEndsAtTheNearestReachablePoint) {
    // The right part is walkable but sealed off by the wall at x = 5.
    const NavGrid grid = GridFromText({
        ".....#...",
        ".....#...",
        ".....#...",
    });
    constexpr float radius = 0.2f;
    // An end point moved into a cell stops at the radius plus 0.01 from the blocked edge. With
    // radius 0.2 that is 0.21, so the end against the wall at x = 5 is at x = 4.79.
    constexpr float inset = radius + 0.01f;
    struct Case {
        const char* name;
        Vector2 to;
        Vector2 expectedEnd;
    };
    // The first destination is on a walkable cell and the others are not, yet they all end the
    // same way. Beyond a corner both axes are pulled in: (-3, 9) becomes (0.21, 2.79).
    const Case cases[] = {
        {"sealed room", {7.5f, 1.6f}, {5.0f - inset, 1.6f}},
        {"inside the wall", {5.5f, 2.5f}, {5.0f - inset, 2.5f}},
        {"beyond the grid", {2.5f, -4.0f}, {2.5f, inset}},
        {"far beyond a corner", {-3.0f, 9.0f}, {inset, 3.0f - inset}},
    };
    for (const Case& c : cases) {
        const NavPath path = FindPath(grid, {0.5f, 0.5f}, c.to, radius);
        EXPECT_EQ(path.Status(), NavPathStatus::Partial) << c.name;
        ExpectNear(path.End(), c.expectedEnd);
        EXPECT_TRUE(PathKeepsClear(grid, path, radius)) << c.name;
    }
}

TEST(NavPathFinderTest, StartOffTheWalkableCellsSnapsToTheNearestOne) {
    const NavGrid grid = GridFromText({
        "###",
        "#..",
        "#..",
    });
    constexpr float radius = 0.1f;
    constexpr float inset = radius + 0.01f;
    struct Case {
        const char* name;
        Vector2 from;
        Vector2 snapped;
    };
    // The start is moved to the nearest walkable cell and inset there, so x = 0.5 becomes 1.11 and
    // y = -6 becomes 1.11, while the other coordinate is kept.
    const Case cases[] = {
        {"in a wall", {0.5f, 1.5f}, {1.0f + inset, 1.5f}},
        {"off the grid", {1.7f, -6.0f}, {1.7f, 1.0f + inset}},
    };
    for (const Case& c : cases) {
        const NavPath path = FindPath(grid, c.from, {2.5f, 2.5f}, radius);
        // Moving the start does not make the path Partial; that status depends on reaching the
        // destination.
        EXPECT_EQ(path.Status(), NavPathStatus::Complete) << c.name;
        ExpectNear(path.Corners()[0], c.snapped);
        ExpectNear(path.End(), {2.5f, 2.5f});
    }
}

TEST(NavPathFinderTest, NoWalkableCellGivesNoPath) {
    const NavGrid grid(NavGridDef{.width = 3, .height = 3});
    NavPathFinder finder(grid);
    NavPath path;

    // With no cell to snap to, the call returns false and leaves an empty path marked Invalid.
    EXPECT_FALSE(finder.CalculatePath({0.5f, 0.5f}, {2.5f, 2.5f}, path));
    EXPECT_EQ(path.Status(), NavPathStatus::Invalid);
    EXPECT_TRUE(path.Corners().empty());
}

TEST(NavPathFinderTest, CrossingTheCorridorMazeWalksEveryFloorAndStaysClear) {
    const CorridorMaze maze = BuildCorridorMaze();
    const NavPath path = FindPath(maze.grid, maze.entrance, maze.farRoom);

    EXPECT_EQ(path.Status(), NavPathStatus::Complete);
    ExpectNear(path.End(), maze.farRoom);
    EXPECT_TRUE(PathKeepsClear(maze.grid, path, kNavDefaultAgentRadius));
    // Ten floors of corridor, each nearly the width of the level.
    const CorridorMazeDef def;
    // The default definition gives the sizes because the maze was also built with defaults. A
    // shortcut through a floor would make the path shorter than this bound.
    EXPECT_GT(path.Length(), static_cast<float>(def.floors * (def.width - 2 * def.corridorWidth - 2)));
}

// Regression guard for the stamped node records: a query must not see what an earlier one left.
TEST(NavPathFinderTest, RepeatedQueriesGiveTheSameAnswer) {
    const CorridorMaze maze = BuildCorridorMaze();
    // One finder serves all four queries, so anything kept from an earlier search could leak into
    // a later one.
    NavPathFinder finder(maze.grid);
    NavPath first;
    NavPath other;
    NavPath again;

    ASSERT_TRUE(finder.CalculatePath(maze.entrance, maze.farRoom, first));
    ASSERT_TRUE(finder.CalculatePath(maze.farRoom, {60.5f, 30.5f}, other));
    ASSERT_TRUE(finder.CalculatePath({400.0f, 400.0f}, maze.entrance, other));  // ends early, from a snap
    ASSERT_TRUE(finder.CalculatePath(maze.entrance, maze.farRoom, again));

    // Compared without a tolerance: the same query on the same grid must repeat the same
    // arithmetic.
    EXPECT_EQ(CornersOf(again), CornersOf(first));
}

// Random grids checked against a plain Dijkstra walk: reachability must agree, smoothing may only
// shorten the best cell walk, and a destination out of reach ends in the nearest reachable cell.
TEST(NavPathFinderTest, AgreesWithAReferenceSearchOnRandomGrids) {
    constexpr int kGrids = 40;
    constexpr NavGridDef kShape{.width = 18, .height = 12, .walkable = true};
    constexpr double kBlockedShare = 0.3;
    // The fixed seed makes a failing round repeatable. The standard leaves the distributions'
    // algorithms open, so another standard library may produce different grids.
    std::mt19937 random(20261223u);
    std::bernoulli_distribution blocked(kBlockedShare);
    std::uniform_int_distribution<int> pickX(0, kShape.width - 1);
    std::uniform_int_distribution<int> pickY(0, kShape.height - 1);
    // Lists cells from (0, 0), which fits because kShape sets no other origin.
    const auto cellsOf = [&](const NavGrid& grid) {
        std::vector<NavCell> cells;
        for (int y = 0; y < grid.Height(); ++y) {
            for (int x = 0; x < grid.Width(); ++x) {
                cells.push_back({x, y});
            }
        }
        return cells;
    };

    for (int round = 0; round < kGrids; ++round) {
        NavGrid grid(kShape);
        for (const NavCell cell : cellsOf(grid)) {
            grid.SetWalkable(cell, !blocked(random));
        }
        const NavCell startCell{pickX(random), pickY(random)};
        const NavCell goalCell{pickX(random), pickY(random)};
        // The random fill may have blocked either end, so both are reopened. They may also be the
        // same cell, in which case the reference cost is 0.
        grid.SetWalkable(startCell, true);
        grid.SetWalkable(goalCell, true);
        const Vector2 to = NavGrid::CentreOf(goalCell);
        const NavPath path = FindPath(grid, NavGrid::CentreOf(startCell), to);

        const std::optional<float> best = test::BestWalkCost(grid, startCell, goalCell);
        // Fatal, because the branch below relies on both searches agreeing about reachability.
        ASSERT_EQ(path.Status() == NavPathStatus::Complete, best.has_value()) << "round " << round;
        EXPECT_TRUE(PathKeepsClear(grid, path, kNavDefaultAgentRadius)) << "round " << round;
        if (best) {
            EXPECT_LE(path.Length(), *best + kTolerance) << "round " << round;
            continue;
        }
        const NavCell endCell = NavGrid::CellAt(path.End());
        // Being near the goal is not enough: the end cell must itself be connected to the start.
        ASSERT_TRUE(test::BestWalkCost(grid, startCell, endCell).has_value()) << "round " << round;
        // Uses radius 0 to measure to the cell's area, since the path's own end is inset by the
        // agent radius and would overstate the gap.
        const float endGap = Vector2::Distance(to, NavGrid::ClosestPointInCell(endCell, to, 0.0f));
        for (const NavCell cell : cellsOf(grid)) {
            if (grid.IsWalkable(cell) && test::BestWalkCost(grid, startCell, cell)) {
                // Distances are compared instead of cells, because several reachable cells can be
                // equally near and any of them is a valid end.
                EXPECT_GE(Vector2::Distance(to, NavGrid::ClosestPointInCell(cell, to, 0.0f)),
                          endGap - kTolerance)
                    << "round " << round;
            }
        }
    }
}

TEST(NavPathFinderTest, SamplePositionFindsTheNearestWalkablePointWithinReach) {
    const NavGrid grid = GridFromText({
        "..#",
        "..#",
    });
    const NavPathFinder finder(grid);
    struct Case {
        Vector2 point;
        float maxDistance;
        std::optional<Vector2> expected;
    };
    // A point already on a walkable cell comes back unchanged, even with no reach. Otherwise the
    // result lies 0.01 inside the nearest cell: x = 2.3 moves to 1.99, a distance of 0.31, which a
    // reach of 0.5 allows and 0.2 does not.
    const Case cases[] = {
        {{1.3f, 0.4f}, 0.0f, Vector2{1.3f, 0.4f}},
        {{2.3f, 1.5f}, 0.5f, Vector2{1.99f, 1.5f}},
        {{2.3f, 1.5f}, 0.2f, std::nullopt},
        {{0.5f, 5.0f}, 4.0f, Vector2{0.5f, 1.99f}},
    };
    for (const Case& c : cases) {
        const std::optional<Vector2> sampled = finder.SamplePosition(c.point, c.maxDistance);
        // Fatal on a mismatch, so the expected value is not read when it is empty.
        ASSERT_EQ(sampled.has_value(), c.expected.has_value()) << c.point.x << ", " << c.point.y;
        if (sampled) {
            ExpectNear(*sampled, *c.expected);
        }
    }
}

}  // namespace
}  // namespace engine
