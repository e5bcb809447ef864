#include <benchmark/benchmark.h>

#include <memory>

#include "engine/core/Connection.h"
#include "engine/core/Engine.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/UiSystem.h"
#include "framework/atlases/AtlasMgr.h"
#include "framework/windows/UIManager.h"
#include "game/match/BootWindows.h"
#include "game/menus/Panel_Main.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;
constexpr int kUiOverlayOrder = 0;

// One headless run from nothing to the main menu on screen: the atlases loaded, the UI
// root made from its template, the 21 boot windows preloaded from theirs, the main menu
// shown and one frame drawn through the null renderer.
class BootRun final {
public:
    BootRun() {
        m_engine.AddService<engine::RenderSystem>(m_engine, m_renderer);
        m_uiPass = m_engine.GetService<engine::RenderSystem>()->AddOverlayPass(
            kUiOverlayOrder,
            [this](engine::Renderer& renderer) { engine::UiSystem::Of(m_engine).Draw(renderer); });
    }

    void LoadAtlases() {
        framework::AtlasMgr& atlases = *framework::AtlasMgr::Instance();
        atlases.StartRoutine(atlases.Load());
        while (!atlases.isDone()) m_engine.Step(kFrame);
    }
    // Answers whether the main menu is shown.
    bool PreloadAndShowMainMenu() {
        framework::UIManager& ui = *framework::UIManager::Instance();
        hushvale::BootWindows::PreLoad(ui);
        framework::Qir_AWindow* main = ui.ShowWindow<hushvale::Panel_Main>();
        m_engine.Step(kFrame);
        return main && main->IsShown();
    }
    size_t draws() const { return m_renderer.draws().size(); }

private:
    engine::NullRenderer m_renderer;
    engine::Engine m_engine;
    engine::Connection m_uiPass;
};

void Report(benchmark::State& state, size_t draws) {
    state.counters["windows"] = static_cast<double>(hushvale::BootWindows::kCount);
    state.counters["draws"] = static_cast<double>(draws);
}

void BM_BootToMainMenuWithBootWindowsPreloaded(benchmark::State& state) {
    hushvale::BootWindows::EnsureRegistered();
    size_t draws = 0;
    for (auto _ : state) {
        BootRun run;
        run.LoadAtlases();
        if (!run.PreloadAndShowMainMenu()) {
            state.SkipWithError("the main menu did not show");
            break;
        }
        draws = run.draws();
    }
    Report(state, draws);
}
BENCHMARK(BM_BootToMainMenuWithBootWindowsPreloaded)->Unit(benchmark::kMillisecond);

// The window manager's share of the boot: everything but the atlases.
void BM_PreloadBootWindowsAndShowMainMenu(benchmark::State& state) {
    hushvale::BootWindows::EnsureRegistered();
    size_t draws = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto run = std::make_unique<BootRun>();
        run->LoadAtlases();
        state.ResumeTiming();
        if (!run->PreloadAndShowMainMenu()) {
            state.SkipWithError("the main menu did not show");
            break;
        }
        draws = run->draws();
        state.PauseTiming();
        run.reset();
        state.ResumeTiming();
    }
    Report(state, draws);
}
BENCHMARK(BM_PreloadBootWindowsAndShowMainMenu)->Unit(benchmark::kMillisecond);

}  // namespace
