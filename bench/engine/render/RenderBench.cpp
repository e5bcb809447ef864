// A scene of 1,000 sprites on a 540 x 960 output, drawn a frame at a time:
//   Null: the engine's own work (traversal, sorting, culling, building quads) with the null back end.
//   Gl:   the whole frame through SDL's OpenGL renderer in a window; run it under Xvfb, e.g.
//         SDL_RENDER_DRIVER=opengl xvfb-run -s "-screen 0 540x960x24" render_bench --benchmark_filter=Gl
// Each comes as "all on screen" (a packed view) and "level" (a map four times the view each way,
// so most sprites are culled).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/Window.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/scenarios/SpriteField.h"

namespace {

using engine::SpriteFieldDef;

constexpr double kFrameSeconds = 1.0 / 60.0;
constexpr int kRepetitions = 5;

SpriteFieldDef FieldFor(int64_t layout) {
    SpriteFieldDef def;
    if (layout == 1) {  // a level: one-unit props on a 25 x 40 unit map
        def.spacing = {1.0f, 1.0f};
        def.spriteScale = 1.0f;
    }
    return def;
}

void SetLabel(benchmark::State& state) {
    state.SetLabel(state.range(0) == 0 ? "all on screen" : "level");
}

void BM_RenderFrame_Null(benchmark::State& state) {
    engine::NullRenderer renderer;
    engine::Engine engine;
    engine.AddService<engine::RenderSystem>(engine, renderer);
    const engine::SpriteField field(engine.scene(), renderer, FieldFor(state.range(0)));
    for (auto _ : state) engine.Step(kFrameSeconds);
    state.counters["drawn"] = static_cast<double>(renderer.draws().size());
    SetLabel(state);
}
BENCHMARK(BM_RenderFrame_Null)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(kRepetitions)
    ->ReportAggregatesOnly(true);

void BM_RenderFrame_Gl(benchmark::State& state) {
    setenv("SDL_RENDER_DRIVER", "opengl", 0);  // unless the caller chose another driver
    const bool quiet = engine::Log::SetStderrEnabled(false);
    engine::Window window;
    const bool opened = window.Open({.title = "render_bench", .vsync = false});
    engine::Log::SetStderrEnabled(quiet);
    if (!opened) {
        state.SkipWithError("no display: run under xvfb-run (see the top of RenderBench.cpp)");
        return;
    }
    if (window.renderer().driverName() != "opengl") {
        state.SkipWithError(
            ("SDL chose the " + window.renderer().driverName() + " renderer, not opengl").c_str());
        return;
    }
    engine::Engine engine;
    engine.AddService<engine::RenderSystem>(engine, window.renderer());
    const engine::SpriteField field(engine.scene(), window.renderer(), FieldFor(state.range(0)));
    for (auto _ : state) {
        window.PumpEvents();
        engine.Step(kFrameSeconds);
    }
    SetLabel(state);
}
BENCHMARK(BM_RenderFrame_Gl)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()  // Mesa's software rasteriser works on threads of its own
    ->Repetitions(kRepetitions)
    ->ReportAggregatesOnly(true);

}  // namespace
