#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"

namespace {

using engine::Engine;
using engine::LoopType;
using engine::Tween;

constexpr double kFrame = 1.0 / 60.0;
constexpr int kTweenCount = 1000;

// Endless yoyo moves, one per object, already started (start values taken).
void StartPositionTweens(Engine& engine, int count) {
    for (int i = 0; i < count; ++i) {
        engine::GameObject& mover = engine.scene().CreateGameObject("mover");
        Tween::Move(mover.transform(), {10.0f, 5.0f, 0.0f}, 1.0f).SetLoops(-1, LoopType::Yoyo);
    }
    engine.Step(kFrame);
}

// The Tweens phase alone: what a frame spends on tweens.
void BM_TweenPhase_PositionTweens(benchmark::State& state) {
    Engine engine;
    StartPositionTweens(engine, static_cast<int>(state.range(0)));
    engine::TweenManager& manager = *Tween::Manager();
    for (auto _ : state) manager.Update();
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_TweenPhase_PositionTweens)->Arg(kTweenCount)->Unit(benchmark::kMicrosecond);

// A whole headless frame of an otherwise empty scene, for comparison.
void BM_EngineStep_PositionTweens(benchmark::State& state) {
    Engine engine;
    StartPositionTweens(engine, static_cast<int>(state.range(0)));
    for (auto _ : state) engine.Step(kFrame);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_EngineStep_PositionTweens)->Arg(kTweenCount)->Unit(benchmark::kMicrosecond);

}  // namespace
