/*
 * Measures the time from an empty engine to a visible main menu, one new BootRun per iteration.
 * The constructor wires the renderer and the UI overlay pass, then Boot steps the engine until the
 * atlases are done and goes on to the windows. Building and destroying the run are inside the
 * timed loop, so they count towards the result.
 */
#include <benchmark/benchmark.h>

#include "engine/core/Connection.h"
#include "engine/core/Engine.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/UiSystem.h"
#include "framework/atlases/AtlasMgr.h"
#include "framework/windows/UIManager.h"
#include "framework/windows/placeholders/Panel_Main.h"
#include "framework/windows/placeholders/PlaceholderWindows.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;
constexpr int kUiOverlayOrder = 0;

// One headless run from nothing to the main menu on screen: the interface atlases
// loaded, the UI root made from its template, the 21 boot windows preloaded from
// theirs, the main menu shown and one frame drawn through the null renderer.
class BootRun final {
public:
    BootRun() {
        m_engine.AddService<engine::RenderSystem>(m_engine, m_renderer);
        // The callback captures this, so a BootRun must stay at one address while the pass is
        // connected.
        m_uiPass = m_engine.GetService<engine::RenderSystem>()->AddOverlayPass(
            kUiOverlayOrder,
            [this](engine::Renderer& renderer) { engine::UiSystem::Of(m_engine).Draw(renderer); });
    }

    bool Boot() {
        framework::AtlasMgr& atlases = *framework::AtlasMgr::Instance();
        // Load runs as a routine, so the loop below has to step the engine for it to advance.
        atlases.StartRoutine(atlases.Load());
        while (!atlases.isDone()) m_engine.Step(kFrame);
        framework::UIManager& ui = *framework::UIManager::Instance();
        framework::PlaceholderWindows::PreLoadBootWindows(ui);
        framework::Qir_AWindow* main = ui.ShowWindow<framework::Panel_Main>();
        m_engine.Step(kFrame);
        return main && main->IsShown();
    }
    size_t draws() const { return m_renderer.draws().size(); }

private:
    // Members are destroyed in reverse order: the pass connection goes first, then the engine, and
    // last the renderer that the engine's RenderSystem was given.
    engine::NullRenderer m_renderer;
    engine::Engine m_engine;
    engine::Connection m_uiPass;
};

void BM_BootToMainMenuWithBootWindowsPreloaded(benchmark::State& state) {
    framework::PlaceholderWindows::EnsureRegistered();
    size_t draws = 0;
    for (auto _ : state) {
        BootRun run;
        // SkipWithError does not leave the loop by itself, hence the break.
        if (!run.Boot()) {
            state.SkipWithError("the main menu did not show");
            break;
        }
        draws = run.draws();
    }
    state.counters["windows"] = static_cast<double>(framework::PlaceholderWindows::kBootWindowCount);
    state.counters["draws"] = static_cast<double>(draws);
}
BENCHMARK(BM_BootToMainMenuWithBootWindowsPreloaded)->Unit(benchmark::kMillisecond);

}  // namespace
