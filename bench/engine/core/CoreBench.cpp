/*
 * Times three basic costs of the engine core: stepping past many waiting routines, creating and
 * destroying objects, and raising an event to many subscribers. The first two drive a real engine
 * and scene, with an empty component as the host; the third needs only an event.
 */
#include <benchmark/benchmark.h>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Event.h"
#include "engine/core/Scene.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;

class Host final : public engine::Component {};

// A million seconds is 60 million steps of a sixtieth, so in practice no routine wakes and the
// step pays only for the waiting.
engine::Routine WaitLong() {
    for (;;) co_yield engine::Wait::Seconds(1.0e6f);
}

// One frame of an otherwise idle scene with 10,000 routines waiting on game time.
void BM_FrameWith10kWaitingRoutines(benchmark::State& state) {
    engine::Engine engine;
    Host* host = engine.scene().CreateGameObject("host").AddComponent<Host>();
    for (int i = 0; i < 10000; ++i) host->StartRoutine(WaitLong());
    for (auto _ : state) engine.Step(kFrame);
}
BENCHMARK(BM_FrameWith10kWaitingRoutines)->Unit(benchmark::kMicrosecond);

// Creating 10,000 objects with a component, destroying them and freeing them at the frame's end.
void BM_CreateAndDestroy10kObjects(benchmark::State& state) {
    engine::Engine engine;
    std::vector<engine::GameObject*> objects(10000);
    for (auto _ : state) {
        // Taken by reference to pointer, so each new object is stored in the vector for the
        // destroy loop below.
        for (auto*& object : objects) {
            object = &engine.scene().CreateGameObject("object");
            object->AddComponent<Host>();
        }
        for (auto* object : objects) engine.scene().Destroy(*object);
        engine.Step(kFrame);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(objects.size()));
}
BENCHMARK(BM_CreateAndDestroy10kObjects)->Unit(benchmark::kMillisecond);

void BM_RaiseSlotWith100Subscribers(benchmark::State& state) {
    engine::Event<int> event;
    std::vector<engine::Connection> connections;
    int sum = 0;
    for (int i = 0; i < 100; ++i) connections.push_back(event.Subscribe([&sum](int v) { sum += v; }));
    for (auto _ : state) {
        event.Raise(1);
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_RaiseSlotWith100Subscribers);

}  // namespace
