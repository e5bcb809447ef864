// One frame of a scene of 1,000 sprites, 200 UI images and 50 text labels on a 540 x 960
// output, with the UI linked as the app links it (pointers, overlay pass, language face):
//   Null: the engine's own work (traversal, sorting, layout, batching) with the null back
//         end and a fixed-metrics rasterizer.
//   Gl:   the whole frame through SDL's OpenGL renderer in a window, with real text. Run it
//         under Xvfb with Mesa's software OpenGL, e.g.
//           SDL_RENDER_DRIVER=opengl xvfb-run -s "-screen 0 540x960x24" uiscene_bench --benchmark_filter=Gl
//         and again with LP_NUM_THREADS=2 for a two-core machine.
// The sprites are laid out as in render_bench: "all on screen" packs them into the view
// (about five layers of overdraw), "level" spreads them over a map four times the view
// each way, as a level is, so most are culled. Each comes plain and "with glass": a popup
// on the effect layer whose full-screen frosted glass blurs the UI under it every frame.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "app/GameApp.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/platform/Window.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/SdlTextRasterizer.h"
#include "engine/render/scenarios/SpriteField.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/scenarios/CardGridScreen.h"
#include "engine/ui/scenarios/FixedMetricsRasterizer.h"
#include "framework/tween/Qir_AWindowComp.h"
#include "framework/uieffects/Qir_UIGlass.h"
#include "framework/uieffects/UICamera.h"
#include "framework/util/FontFallbackRasterizer.h"

namespace {

constexpr double kFrameSeconds = 1.0 / 60.0;
constexpr int kRepetitions = 5;
constexpr int64_t kLevelLayout = 1;
constexpr int64_t kWithGlass = 1;

engine::SpriteFieldDef FieldFor(int64_t layout) {
    engine::SpriteFieldDef def;
    if (layout == kLevelLayout) {  // one-unit props on a 25 x 40 unit map
        def.spacing = {1.0f, 1.0f};
        def.spriteScale = 1.0f;
    }
    return def;
}

class GlassWindow final : public framework::Qir_AWindowComp {
public:
    bool IsOnSpecialEffectLayer() const override { return true; }
};

void AddGlassPopup(engine::Scene& scene) {
    scene.CreateGameObject("UICamera").AddComponent<framework::UICamera>();
    engine::GameObject& popup = scene.CreateGameObject("Popup");
    popup.AddComponent<engine::Canvas>()->SetSortingOrder(framework::UICamera::kDefaultEffectDrawOrder);
    popup.AddComponent<engine::CanvasScaler>();
    popup.AddComponent<GlassWindow>();
    engine::GameObject& glass = scene.CreateGameObject("Glass", &popup.transform());
    engine::RectTransform::Ensure(glass).StretchToParent();
    glass.AddComponent<engine::RawImage>();
    glass.AddComponent<framework::Qir_UIGlass>();
}

// The scene and its run; the renderer and rasterizer belong to the caller.
class UiScene final {
public:
    UiScene(engine::Renderer& renderer, engine::TextRasterizer& text, const benchmark::State& state) {
        m_engine.AddService<engine::RenderSystem>(m_engine, renderer);
        m_link = hushvale::GameApp::LinkUi(m_engine, &text);
        m_field = std::make_unique<engine::SpriteField>(m_engine.scene(), renderer, FieldFor(state.range(0)));
        m_cards = std::make_unique<engine::CardGridScreen>(m_engine.scene(), renderer);
        if (state.range(1) == kWithGlass) AddGlassPopup(m_engine.scene());
        m_engine.Step(kFrameSeconds);
    }

    void Step() { m_engine.Step(kFrameSeconds); }
    int images() const { return m_cards->imageCount(); }
    size_t labels() const { return m_cards->labels().size(); }

private:
    engine::Engine m_engine;
    hushvale::GameApp::UiLink m_link;
    std::unique_ptr<engine::SpriteField> m_field;
    std::unique_ptr<engine::CardGridScreen> m_cards;
};

void Report(benchmark::State& state, const UiScene& scene) {
    state.counters["images"] = scene.images();
    state.counters["labels"] = static_cast<double>(scene.labels());
    state.SetLabel(std::string(state.range(0) == kLevelLayout ? "level" : "all on screen") +
                   (state.range(1) == kWithGlass ? ", with glass" : ""));
}

void BM_UiSceneFrame_Null(benchmark::State& state) {
    engine::NullRenderer renderer;
    engine::FixedMetricsRasterizer text;
    UiScene scene(renderer, text, state);
    for (auto _ : state) {
        scene.Step();
        text.ClearRequests();
    }
    state.counters["draws"] = static_cast<double>(renderer.draws().size());
    Report(state, scene);
}
BENCHMARK(BM_UiSceneFrame_Null)
    ->ArgsProduct({{0, kLevelLayout}, {0, kWithGlass}})
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(kRepetitions)
    ->ReportAggregatesOnly(true);

void BM_UiSceneFrame_Gl(benchmark::State& state) {
    setenv("SDL_RENDER_DRIVER", "opengl", 0);  // unless the caller chose another driver
    const bool quiet = engine::Log::SetStderrEnabled(false);
    engine::Window window;
    const bool opened = window.Open({.title = "uiscene_bench", .vsync = false});
    engine::Log::SetStderrEnabled(quiet);
    if (!opened) {
        state.SkipWithError("no display: run under xvfb-run (see the top of UiSceneBench.cpp)");
        return;
    }
    if (window.renderer().driverName() != "opengl") {
        state.SkipWithError(
            ("SDL chose the " + window.renderer().driverName() + " renderer, not opengl").c_str());
        return;
    }
    engine::SdlTextRasterizer glyphs(window.renderer());
    framework::FontFallbackRasterizer text(glyphs);
    UiScene scene(window.renderer(), text, state);
    for (auto _ : state) {
        window.PumpEvents();
        scene.Step();
    }
    Report(state, scene);
}
BENCHMARK(BM_UiSceneFrame_Gl)
    ->ArgsProduct({{0, kLevelLayout}, {0, kWithGlass}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()  // Mesa's software rasteriser works on threads of its own
    ->Repetitions(kRepetitions)
    ->ReportAggregatesOnly(true);

}  // namespace
