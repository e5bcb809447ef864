#include <benchmark/benchmark.h>

#include <vector>

#include "engine/nav/NavAgent.h"
#include "engine/nav/NavPath.h"
#include "engine/nav/NavPathFinder.h"
#include "engine/nav/scenarios/CorridorMaze.h"

namespace engine {
namespace {

constexpr float kFrameSeconds = 1.0f / 50.0f;
constexpr int kAgentCount = 50;
constexpr int kCellsBetweenSpots = 37;  // spreads the agents' spots over the level

// Walkable cell centres spread over the maze, in a fixed order.
std::vector<Vector2> SpotsAcross(const NavGrid& grid) {
    std::vector<Vector2> spots;
    int skipped = 0;
    for (int y = 0; y < grid.Height(); ++y) {
        for (int x = 0; x < grid.Width(); ++x) {
            if (grid.IsWalkable(NavCell{x, y}) && ++skipped % kCellsBetweenSpots == 0) {
                spots.push_back(NavGrid::CentreOf({x, y}));
            }
        }
    }
    return spots;
}

// A path from the first corridor to the farthest room. With alternating shafts it walks every
// corridor and the search visits nearly every cell: the worst case for a level of this size.
void BM_PathAcrossCorridorMaze(benchmark::State& state) {
    const CorridorMaze maze = BuildCorridorMaze({.alternateShafts = state.range(0) != 0});
    NavPathFinder finder(maze.grid);
    NavPath path;
    for (auto _ : state) {
        finder.CalculatePath(maze.entrance, maze.farRoom, path);
        benchmark::DoNotOptimize(path.Length());
    }
    state.counters["corners"] = static_cast<double>(path.Corners().size());
    state.counters["length"] = path.Length();
}
BENCHMARK(BM_PathAcrossCorridorMaze)
    ->ArgName("alternateShafts")
    ->Arg(1)
    ->Arg(0)
    ->Unit(benchmark::kMicrosecond);

class AgentCrowd final {
public:
    explicit AgentCrowd(const CorridorMaze& maze) : m_finder(maze.grid), m_spots(SpotsAcross(maze.grid)) {
        m_agents.reserve(kAgentCount);
        for (int i = 0; i < kAgentCount; ++i) {
            m_agents.emplace_back(m_finder, NavAgentDef{.position = Spot(i)});
        }
    }

    // Every agent gets a new destination, as if the whole crowd re-targeted at once.
    void Retarget() {
        ++m_round;
        for (size_t i = 0; i < m_agents.size(); ++i) {
            m_agents[i].SetDestination(NextSpotFor(i));
        }
    }

    // Agents that arrived walk on to another spot, so the crowd never settles.
    void TickWalking() {
        ++m_round;
        for (size_t i = 0; i < m_agents.size(); ++i) {
            if (m_agents[i].HasReachedDestination()) {
                m_agents[i].SetDestination(NextSpotFor(i));
            }
            m_agents[i].Tick(kFrameSeconds);
        }
    }

    void Tick() {
        for (NavAgent& agent : m_agents) {
            agent.Tick(kFrameSeconds);
        }
    }

private:
    // Strides through the spot list (prime, so agents and rounds keep landing on different spots).
    static constexpr int kAgentStride = 7;
    static constexpr int kRoundStride = 13;

    Vector2 Spot(int index) const { return m_spots[static_cast<size_t>(index) % m_spots.size()]; }
    Vector2 NextSpotFor(size_t agent) const {
        return Spot(static_cast<int>(agent) * kAgentStride + m_round * kRoundStride);
    }

    NavPathFinder m_finder;
    std::vector<Vector2> m_spots;
    std::vector<NavAgent> m_agents;
    int m_round = 0;
};

void BM_FiftyAgentsWalkOneFrame(benchmark::State& state) {
    const CorridorMaze maze = BuildCorridorMaze();
    AgentCrowd crowd(maze);
    crowd.Retarget();
    crowd.Tick();
    for (auto _ : state) {
        crowd.TickWalking();
    }
}
BENCHMARK(BM_FiftyAgentsWalkOneFrame)->Unit(benchmark::kMicrosecond);

// The worst frame: all fifty agents plan a path in the same tick.
void BM_FiftyAgentsPlanInOneFrame(benchmark::State& state) {
    const CorridorMaze maze = BuildCorridorMaze();
    AgentCrowd crowd(maze);
    for (auto _ : state) {
        crowd.Retarget();
        crowd.Tick();
    }
}
BENCHMARK(BM_FiftyAgentsPlanInOneFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace engine
