#include <benchmark/benchmark.h>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/scenarios/TriggerField.h"

namespace engine {
namespace {

constexpr int kWarmUpSteps = 50;  // lets the walkers spread before timing starts

// Counts the trigger calls of its object, so every contact costs a real call.
class ContactCounter final : public Component {
public:
    explicit ContactCounter(int64_t& calls) : m_calls(calls) {}

    void OnTriggerEnter2D(Collider2D&) override { ++m_calls; }
    void OnTriggerStay2D(Collider2D&) override { ++m_calls; }
    void OnTriggerExit2D(Collider2D&) override { ++m_calls; }

private:
    int64_t& m_calls;
};

// One frame of exactly one fixed step over a field of trigger areas, half circles and half
// boxes: bodies put in place, the Box2D step, trigger dispatch, and the walkers' FixedUpdate.
// Arguments: the number of areas, and every how many of them walks.
void BM_PhysicsStepWithTriggerAreas(benchmark::State& state) {
    int64_t calls = 0;
    Engine engine;
    const TriggerField field = BuildTriggerField(engine, {.areaCount = static_cast<int>(state.range(0)),
                                                          .walkerEvery = static_cast<int>(state.range(1))});
    for (GameObject* area : field.areas) area->AddComponent<ContactCounter>(calls);
    for (int i = 0; i < kWarmUpSteps; ++i) engine.Step(Time::kDefaultFixedStep);

    calls = 0;
    for (auto _ : state) engine.Step(Time::kDefaultFixedStep);
    state.counters["trigger calls per step"] =
        benchmark::Counter(static_cast<double>(calls) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_PhysicsStepWithTriggerAreas)
    ->ArgNames({"areas", "walkerEvery"})
    ->Args({300, 4})  // the target case: some of them moving
    ->Args({300, 1})  // all of them moving
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace engine
