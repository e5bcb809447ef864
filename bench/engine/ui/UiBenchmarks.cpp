#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/render/NullRenderer.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/scenarios/CardGridScreen.h"
#include "engine/ui/scenarios/FixedMetricsRasterizer.h"

namespace engine {
namespace {

constexpr Vector2 kOutput{1080.0f, 1920.0f};

// The shared card grid (200 images, 100 buttons, 50 labels) in a run with a recording
// renderer and a fixed-metrics rasterizer, so the figures are the UI's own cost.
class CardGridRun final {
public:
    CardGridRun() : m_renderer({.outputSize = kOutput}), m_ui(UiSystem::Of(m_engine)) {
        m_ui.SetTextRasterizer(&m_rasterizer);
        m_screen = std::make_unique<CardGridScreen>(m_engine.scene(), m_renderer);
    }

    void DrawFrame() {
        m_renderer.BeginFrame(Color::Clear());
        m_ui.Draw(m_renderer);
        m_rasterizer.ClearRequests();
    }
    void Report(benchmark::State& state) const {
        state.counters["draws"] = static_cast<double>(m_renderer.draws().size());
        state.counters["images"] = m_screen->imageCount();
        state.counters["labels"] = static_cast<double>(m_screen->labels().size());
    }

    UiSystem& ui() { return m_ui; }
    CardGridScreen& screen() { return *m_screen; }

private:
    Engine m_engine;
    NullRenderer m_renderer;
    FixedMetricsRasterizer m_rasterizer;
    UiSystem& m_ui;
    std::unique_ptr<CardGridScreen> m_screen;
};

// One frame of the UI: lay everything out and turn it into draw calls.
void BM_LayOutAndDrawCardGrid(benchmark::State& state) {
    CardGridRun run;
    run.DrawFrame();
    for (auto _ : state) run.DrawFrame();
    run.Report(state);
}
BENCHMARK(BM_LayOutAndDrawCardGrid)->Unit(benchmark::kMicrosecond);

void BM_LayOutCardGrid(benchmark::State& state) {
    CardGridRun run;
    for (auto _ : state) run.ui().Layout();
}
BENCHMARK(BM_LayOutCardGrid)->Unit(benchmark::kMicrosecond);

// Every label changes every frame, as counters do: the texts are broken into lines anew.
void BM_DrawCardGridWithChangingLabels(benchmark::State& state) {
    CardGridRun run;
    int frame = 0;
    for (auto _ : state) {
        ++frame;
        for (const Handle<Text>& label : run.screen().labels()) {
            label->SetText("<b>Level " + std::to_string(frame) + "</b>\n<color=#FFD700>" +
                           std::to_string(frame * 3) + "</color> coins");
        }
        run.DrawFrame();
    }
    run.Report(state);
}
BENCHMARK(BM_DrawCardGridWithChangingLabels)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace engine
