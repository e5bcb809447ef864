/*
 * Times a full configuration load, with a new engine in each iteration whose construction and
 * destruction are timed too. The controller asks ReadShipped for the text of a table, and
 * ReadShipped reads it from HV_RESOURCE_DIR.
 */
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "game/data/ConfigController.h"

namespace {

std::optional<std::string> ReadShipped(std::string_view path) {
    std::ifstream file(std::filesystem::path(HV_RESOURCE_DIR) / (std::string(path) + ".json"), std::ios::binary);
    // A file that cannot be opened gives nullopt, while an empty file gives an empty string.
    if (!file) return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

// Reading, parsing and indexing every shipped table, as boot does.
void BM_LoadWholeConfiguration(benchmark::State& state) {
    // Declared outside the loop, so it outlives the engines made there.
    engine::CapturingLogSink quiet;
    for (auto _ : state) {
        engine::Engine engine;
        hushvale::ConfigController& config = *hushvale::ConfigController::Instance();
        config.SetTextSource(ReadShipped);
        config.LoadNow();
        if (!config.FatalError().empty()) state.SkipWithError(config.FatalError().c_str());
        benchmark::DoNotOptimize(config.GetAllCharactors().size());
    }
}
BENCHMARK(BM_LoadWholeConfiguration)->Unit(benchmark::kMillisecond);

}  // namespace
