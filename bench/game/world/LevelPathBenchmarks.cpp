/*
 * Times one path search across level 1, between the two endpoints that lie furthest apart on foot.
 * The setup reads the map, builds a walkability grid from it and tries the endpoints in pairs to
 * find the longest walk. Only the search for that chosen pair is inside the timed loop.
 */
#include <benchmark/benchmark.h>

#include <optional>
#include <utility>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/nav/NavGrid.h"
#include "engine/nav/NavPath.h"
#include "engine/nav/NavPathFinder.h"
#include "engine/tilemap/TiledMap.h"
#include "game/world/LevelLoader.h"
#include "game/world/LevelWalkability.h"
#include "game/world/RoomMarkers.h"

namespace {

using engine::Vector2;

// Where the level's walks begin and end: the born point, the ghosts' spawns and every
// room's bed side.
std::vector<Vector2> Endpoints(const engine::TiledMap& map) {
    std::vector<Vector2> points;
    for (const char* layer : {"bornPos", "ghostPosList"}) {
        if (const engine::ObjectLayer* objects = map.root.FindObjectLayer(layer)) {
            for (const engine::MapObject& object : objects->objects) points.push_back(object.position);
        }
    }
    // A room's markers are read from its first tile map. Rooms without one are skipped because
    // front() needs a non-empty list.
    for (const engine::MapGroup& room : map.root.groups) {
        if (room.tileMaps.empty()) continue;
        const engine::TileMap& marks = room.tileMaps.front();
        for (const engine::TileCell cell : marks.OccupiedCells()) {
            if (marks.GetTileName(cell) == hushvale::RoomMarkers::kBedSide)
                points.push_back(engine::NavGrid::CentreOf({cell.x, cell.y}));
        }
    }
    return points;
}

// The two endpoints with the longest walk between them: the worst case of the level.
std::pair<Vector2, Vector2> LongestWalk(engine::NavPathFinder& finder, const std::vector<Vector2>& points) {
    // Tries every ordered pair, so n points cost n * n searches: 20 points make 400. This belongs
    // in setup, not in a timed loop.
    std::pair<Vector2, Vector2> longest;
    // Starting below zero lets the first pair win even if its length is 0, so a non-empty list
    // always sets the result.
    float length = -1.0f;
    engine::NavPath path;
    for (const Vector2 from : points) {
        for (const Vector2 to : points) {
            finder.CalculatePath(from, to, path);
            // The strict comparison keeps the first of equally long walks.
            if (path.Length() > length) {
                length = path.Length();
                longest = {from, to};
            }
        }
    }
    return longest;
}

void BM_PathAcrossLevel1(benchmark::State& state) {
    engine::CapturingLogSink quiet;
    engine::Engine engine;
    const std::optional<engine::TiledMap> map =
        hushvale::LevelLoader::ReadMap(engine, hushvale::LevelLoader::kLevel1Path);
    if (!map) {
        state.SkipWithError("LevelRes/Level1 could not be read");
        return;
    }
    const engine::NavGrid grid =
        engine::NavGrid::FromWalkableCells(hushvale::LevelWalkability::WalkableCells(map->root));
    // The grid is declared before the finder and so outlives it.
    engine::NavPathFinder finder(grid);
    const auto [from, to] = LongestWalk(finder, Endpoints(*map));
    engine::NavPath path;
    for (auto _ : state) {
        finder.CalculatePath(from, to, path);
        benchmark::DoNotOptimize(path.Length());
    }
    // The path still holds the last search, and every iteration ran the same one.
    state.counters["length"] = path.Length();
    state.counters["corners"] = static_cast<double>(path.Corners().size());
}
BENCHMARK(BM_PathAcrossLevel1)->Unit(benchmark::kMicrosecond);

}  // namespace
