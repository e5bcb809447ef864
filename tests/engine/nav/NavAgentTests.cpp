/*
 * Checks agents that walk over a grid: SetDestination only asks for a path, and the next Tick
 * plans it and then moves the agent along it. The tests step time by hand in frames of 0.02 s and
 * look at position, velocity, path status and remaining distance. Agents share a path finder that
 * works on the test's own grid, so cells changed midway are noticed on the next Tick. Destinations
 * that cannot be reached are covered too, as callers must not be left waiting.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "AllocationCounter.h"
#include "NavTestSupport.h"
#include "engine/nav/NavAgent.h"
#include "engine/nav/NavGrid.h"
#include "engine/nav/NavPathFinder.h"
#include "engine/nav/scenarios/CorridorMaze.h"

namespace engine {
namespace {

using test::GridFromText;
using test::PathKeepsClear;

constexpr float kFrameSeconds = 1.0f / 50.0f;
constexpr float kPatienceSeconds = 30.0f;  // far longer than any walk in these tests
constexpr float kTolerance = 1.0e-3f;

bool TickUntilArrived(NavAgent& agent) {
    // The limit of 30 s comes to about 1500 ticks, so an agent that is stuck fails the test
    // instead of hanging it.
    for (float elapsed = 0.0f; elapsed < kPatienceSeconds; elapsed += kFrameSeconds) {
        agent.Tick(kFrameSeconds);
        if (agent.HasReachedDestination()) {
            return true;
        }
    }
    return false;
}

void TickFrames(NavAgent& agent, int frames) {
    for (int i = 0; i < frames; ++i) {
        agent.Tick(kFrameSeconds);
    }
}

void ExpectNear(Vector2 actual, Vector2 expected) {
    EXPECT_NEAR(actual.x, expected.x, kTolerance);
    EXPECT_NEAR(actual.y, expected.y, kTolerance);
}

// Returns a copy, because planning again changes the agent's path and a test needs the old corners
// to compare with.
std::vector<Vector2> CornersOf(const NavAgent& agent) {
    return {agent.Path().Corners().begin(), agent.Path().Corners().end()};
}

// A hall with a wall in the middle, so the path to the far side bends.
class NavAgentTest : public ::testing::Test {
protected:
    NavGrid m_grid = GridFromText({
        "..........",
        "....#.....",
        "....#.....",
        "....#.....",
        "..........",
    });
    // Works on m_grid itself, so a later SetWalkable reaches the agents. The grid has to be
    // declared first.
    NavPathFinder m_finder{m_grid};
    // Start and goal share the middle row, so the straight line between them runs into the wall at
    // x = 4.
    const Vector2 m_start{1.5f, 2.5f};
    const Vector2 m_goal{8.5f, 2.5f};
};

TEST_F(NavAgentTest, PathStaysPendingUntilTheNextTick) {
    NavAgent agent(m_finder, {.position = m_start});
    agent.SetDestination(m_goal);

    EXPECT_TRUE(agent.IsPathPending());
    EXPECT_FALSE(agent.HasPath());
    EXPECT_FALSE(agent.HasReachedDestination());
    // Until a plan exists, the straight line stands in for the path, so a caller does not read 0
    // and take the agent as arrived.
    EXPECT_FLOAT_EQ(agent.RemainingDistance(), Vector2::Distance(m_start, m_goal));

    agent.Tick(0.0f);  // a paused frame still delivers the plan, but moves nothing
    EXPECT_FALSE(agent.IsPathPending());
    EXPECT_TRUE(agent.HasPath());
    EXPECT_EQ(agent.Position(), m_start);
    EXPECT_FLOAT_EQ(agent.RemainingDistance(), agent.Path().Length());
    EXPECT_GT(agent.RemainingDistance(),
              Vector2::Distance(m_start, m_goal));  // along the path, round the wall

    agent.Tick(kFrameSeconds);
    EXPECT_NE(agent.Position(), m_start);
}

TEST_F(NavAgentTest, StopsWithinTheStoppingDistanceAndStaysThere) {
    for (const float stoppingDistance : {0.0f, 0.5f, 2.5f}) {
        NavAgent agent(m_finder, {.position = m_start, .stoppingDistance = stoppingDistance});
        agent.SetDestination(m_goal);

        ASSERT_TRUE(TickUntilArrived(agent)) << stoppingDistance;
        // The agent uses the whole allowance: with a stopping distance of 2.5 it halts 2.5 before
        // the goal, measured along the path.
        EXPECT_NEAR(agent.RemainingDistance(), stoppingDistance, kTolerance);
        EXPECT_EQ(agent.Velocity(), Vector2{});
        const Vector2 arrivedAt = agent.Position();
        TickFrames(agent, 10);
        EXPECT_EQ(agent.Position(), arrivedAt);
        EXPECT_TRUE(agent.HasReachedDestination());
    }
}

TEST_F(NavAgentTest, WalksAtBoundedSpeedWithTheRemainingDistanceFalling) {
    const NavAgentDef def{.position = m_start, .speed = 2.0f, .acceleration = 5.0f};
    NavAgent agent(m_finder, def);
    agent.SetDestination(m_goal);

    agent.Tick(kFrameSeconds);
    // One tick from standstill gives 5 * 0.02 = 0.1.
    EXPECT_NEAR(agent.Velocity().Length(), def.acceleration * kFrameSeconds, kTolerance);
    float previous = agent.RemainingDistance();
    // The loop needs no time limit: a tick that brings the agent no closer fails the first
    // assertion and leaves the test.
    while (!agent.HasReachedDestination()) {
        agent.Tick(kFrameSeconds);
        ASSERT_LT(agent.RemainingDistance(), previous);
        ASSERT_LE(agent.Velocity().Length(), def.speed + kTolerance);
        // Braking: never faster than still lets it halt at the end.
        const float brakingSpeed = std::sqrt(2.0f * def.acceleration * previous);
        // From speed v the agent needs v * v / (2 * acceleration) to halt. At full speed that is 4
        // / 10 = 0.4, so this limit drops below def.speed over the last 0.4 of the path.
        ASSERT_LE(agent.Velocity().Length(), brakingSpeed + kTolerance);
        previous = agent.RemainingDistance();
    }
    ExpectNear(agent.Position(), m_goal);
}

TEST_F(NavAgentTest, StopHaltsAtOnceAndResumeWalksOn) {
    NavAgent agent(m_finder, {.position = m_start});
    agent.SetDestination(m_goal);
    TickFrames(agent, 10);

    agent.Stop();
    const Vector2 stoppedAt = agent.Position();
    TickFrames(agent, 10);
    EXPECT_TRUE(agent.IsStopped());
    EXPECT_EQ(agent.Position(), stoppedAt);
    EXPECT_EQ(agent.Velocity(), Vector2{});
    // Stopping drops the velocity but keeps the path, so Resume can go on without a new
    // destination.
    EXPECT_TRUE(agent.HasPath());
    EXPECT_FALSE(agent.HasReachedDestination());

    agent.Resume();
    agent.Tick(kFrameSeconds);
    EXPECT_NEAR(agent.Velocity().Length(), agent.Acceleration() * kFrameSeconds,
                kTolerance);  // from standstill
    ASSERT_TRUE(TickUntilArrived(agent));
    ExpectNear(agent.Position(), m_goal);
}

TEST_F(NavAgentTest, WarpMovesAtOnceAndPlansAgain) {
    NavAgent agent(m_finder, {.position = m_start});
    agent.SetDestination(m_goal);
    TickFrames(agent, 10);

    agent.Warp({4.5f, 2.5f});  // into the wall: lands beside it
    EXPECT_FALSE(m_grid.IsWalkable(Vector2{4.5f, 2.5f}));
    EXPECT_TRUE(m_grid.IsWalkable(agent.Position()));
    EXPECT_EQ(agent.Velocity(), Vector2{});
    // The old path began somewhere else, so the warp asks for a new plan to the same goal.
    EXPECT_TRUE(agent.IsPathPending());

    agent.Tick(kFrameSeconds);
    EXPECT_FALSE(agent.IsPathPending());
    ASSERT_TRUE(TickUntilArrived(agent));
    ExpectNear(agent.Position(), m_goal);
}

TEST_F(NavAgentTest, AgentPlacedInAWallStartsOnTheNearestWalkableCell) {
    NavAgent agent(m_finder, {.position = {4.4f, 3.5f}});
    // The point lies in wall cell {4, 3}: 0.4 from the free cell on its left, 0.5 from the row
    // past the wall's end and 0.6 from the cell on its right.
    EXPECT_EQ(NavGrid::CellAt(agent.Position()), (NavCell{3, 3}));
}

TEST_F(NavAgentTest, BlockingACellOnThePathMakesTheAgentReplanRoundIt) {
    NavAgent agent(m_finder, {.position = m_start});
    agent.SetDestination(m_goal);
    TickFrames(agent, 5);
    // Both ways round the wall are equally long; close the one taken.
    const bool goesOverTheTop = agent.Path().Corners()[1].y < m_start.y;
    const NavCell gap{4, goesOverTheTop ? 0 : 4};

    m_grid.SetWalkable({9, 0}, false);  // off the path: changes nothing
    const std::vector<Vector2> before = CornersOf(agent);
    agent.Tick(kFrameSeconds);
    // The agent keeps the very same corners, so a change elsewhere on the grid does not disturb
    // its walk.
    EXPECT_EQ(CornersOf(agent), before);

    m_grid.SetWalkable(gap, false);
    agent.Tick(kFrameSeconds);
    EXPECT_NE(CornersOf(agent), before);
    EXPECT_EQ(agent.Path().Status(), NavPathStatus::Complete);
    EXPECT_TRUE(PathKeepsClear(m_grid, agent.Path(), agent.Radius()));
    ASSERT_TRUE(TickUntilArrived(agent));
    ExpectNear(agent.Position(), m_goal);
}

TEST_F(NavAgentTest, CellBlockedUnderTheAgentMovesItOntoWalkableGround) {
    NavAgent agent(m_finder, {.position = m_start});
    agent.SetDestination(m_goal);
    agent.Tick(0.0f);

    m_grid.SetWalkable(NavGrid::CellAt(m_start), false);  // a door closing on it
    // No time passes in this tick, so the agent's move off the closed cell cannot come from
    // walking.
    agent.Tick(0.0f);

    EXPECT_TRUE(m_grid.IsWalkable(agent.Position()));
    EXPECT_TRUE(PathKeepsClear(m_grid, agent.Path(), agent.Radius()));
    ASSERT_TRUE(TickUntilArrived(agent));
    ExpectNear(agent.Position(), m_goal);
}

TEST(NavAgentDoorTest, UnreachableDestinationEndsNearbyUntilTheDoorOpens) {
    NavGrid grid = GridFromText({
        "....#....",
        "....#....",
        "....#....",
    });
    NavPathFinder finder(grid);
    const NavCell door{4, 1};
    const Vector2 goal{7.5f, 1.5f};
    NavAgent agent(finder, {.position = {0.5f, 1.5f}});
    agent.SetDestination(goal);

    ASSERT_TRUE(TickUntilArrived(agent));  // callers never wait forever
    // The path leads to the cell nearest the goal on this side of the wall, and its end counts as
    // arrival. The status is how a caller tells this from really getting there.
    EXPECT_EQ(agent.Path().Status(), NavPathStatus::Partial);
    EXPECT_EQ(NavGrid::CellAt(agent.Position()), (NavCell{3, 1}));

    grid.SetWalkable(door, true);
    // No new SetDestination is needed: the agent still holds its goal and plans again once the
    // door is open.
    agent.Tick(kFrameSeconds);
    EXPECT_EQ(agent.Path().Status(), NavPathStatus::Complete);
    ASSERT_TRUE(TickUntilArrived(agent));
    ExpectNear(agent.Position(), goal);
}

TEST(NavAgentNoGroundTest, WithoutWalkableCellsCallersDoNotWait) {
    const NavGrid grid(NavGridDef{.width = 3, .height = 3});
    NavPathFinder finder(grid);
    NavAgent agent(finder, {.position = {1.5f, 1.5f}});
    agent.SetDestination({2.5f, 2.5f});

    agent.Tick(kFrameSeconds);

    // Nothing can be planned, yet the request is settled and the distance is 0, so a caller
    // waiting on either one goes on.
    EXPECT_FALSE(agent.IsPathPending());
    EXPECT_FALSE(agent.HasPath());
    EXPECT_EQ(agent.RemainingDistance(), 0.0f);
    EXPECT_EQ(agent.Position(), (Vector2{1.5f, 1.5f}));
}

TEST(NavAgentCrowdTest, PlanningAndWalkingAllocateNothingOnceWarm) {
    const CorridorMaze maze = BuildCorridorMaze();
    NavPathFinder finder(maze.grid);
    std::vector<NavAgent> agents;
    agents.emplace_back(finder, NavAgentDef{.position = maze.entrance});
    agents.emplace_back(finder, NavAgentDef{.position = maze.farRoom});
    // Both rounds run the same code, so that the second can show whether buffers are reused. One
    // agent plans a complete path and the other a partial one.
    const auto walkRound = [&] {
        agents[0].SetDestination(maze.farRoom);
        agents[1].SetDestination({-50.0f, 400.0f});  // off the grid: a partial path
        for (NavAgent& agent : agents) {
            TickFrames(agent, 3);
        }
    };
    walkRound();  // warm-up: buffers grow to what these paths need

    // The counter covers the whole program, so nothing else that might allocate may stand between
    // the two readings.
    const std::size_t before = test::AllocationCount();
    walkRound();
    EXPECT_EQ(test::AllocationCount(), before);
}

}  // namespace
}  // namespace engine
