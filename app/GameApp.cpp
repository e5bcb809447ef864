#include "app/GameApp.h"

#include <chrono>
#include <cstdio>
#include <iostream>
#include <memory>
#include <optional>
#include <string>

#include "app/BootFailureWatch.h"
#include "app/DiagnosticsOverlay.h"
#include "app/FpsOverlay.h"
#include "app/ScreenshotKey.h"
#include "app/demos/BusyMatchDemo.h"
#include "app/demos/ScreenTour.h"
#include "app/demos/UiDemo.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/platform/AppLifecycle.h"
#include "engine/platform/FrameDriver.h"
#include "engine/platform/InteractiveDriver.h"
#include "engine/platform/QuitSignals.h"
#include "engine/platform/Window.h"
#include "engine/platform/WindowControl.h"
#include "engine/render/ChangedFrameRenderer.h"
#include "engine/render/FrameCapture.h"
#include "engine/render/MeteredRenderer.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/PngFile.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/SdlTextRasterizer.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiSystem.h"
#include "engine/resources/ResourceRoot.h"
#include "framework/util/FontFallbackRasterizer.h"
#include "game/data/LocalizationMgr.h"
#include "game/data/LocalizationText.h"
#include "game/match/BootPrefetch.h"
#include "game/match/GameLoad.h"
#include "game/services/LocalAnalyticsService.h"
#include "game/services/SDK_ThirdPart.h"
#include "game/sim/Simulator.h"
#include "game/world/LevelDemo.h"

namespace hushvale {
namespace {

// Five seconds of game time at 60 frames a second.
constexpr long kHeadlessDemoFrames = 300;
// A boot that has not drawn the main menu by then (game time, 60 frames a second) is stuck.
constexpr long kMenuFrameLimit = 600;
constexpr double kMillisecondsPerSecond = 1000.0;
// Taken while the process starts, before main: the start-up figure counts from here.
const std::chrono::steady_clock::time_point g_processStart = std::chrono::steady_clock::now();
constexpr long kScreenshotFrames = 60;
constexpr engine::Color kNightNavy{0x1B / 255.0f, 0x1F / 255.0f, 0x3B / 255.0f};
// The UI draws over the world and any earlier overlay.
constexpr int kUiPassOrder = 0;
constexpr const char* kLevelDemoName = "level";

void PrintMenuDrawn(engine::Engine& engine) {
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - g_processStart;
    std::printf("hushvale: the main menu was drawn %.0f ms after the process started (%llu frames)\n",
                elapsed.count() * kMillisecondsPerSecond, static_cast<unsigned long long>(engine.time().frameCount()));
}

// Zero, the value when --frames is not given, selects the fallback.
long FramesOr(long asked, long fallback) {
    return asked > 0 ? asked : fallback;
}

// Nothing is returned for a phase that has no pointer event. The return after the switch covers
// values outside the enumerators.
std::optional<engine::PointerPhase> PointerPhaseOf(engine::TouchPhase phase) {
    switch (phase) {
        case engine::TouchPhase::Began:
            return engine::PointerPhase::Down;
        case engine::TouchPhase::Moved:
            return engine::PointerPhase::Move;
        case engine::TouchPhase::Ended:
            return engine::PointerPhase::Up;
        case engine::TouchPhase::Canceled:
            return engine::PointerPhase::Cancel;
        case engine::TouchPhase::Stationary:
            return std::nullopt;
    }
    return std::nullopt;
}

// A finger that did not move this frame has nothing to tell; the mouse moving with no
// button held moves pointer 0, so buttons under it light up.
void FeedPointers(const engine::Input& input, engine::EventSystem& events, engine::Vector2& lastMouse) {
    bool mouseHeld = false;
    for (const engine::Touch& touch : input.touches()) {
        // A pressed mouse is listed among the touches under its own finger id, so its movement is
        // already sent by this loop.
        mouseHeld = mouseHeld || touch.fingerId == engine::Input::kMouseFinger;
        if (const auto phase = PointerPhaseOf(touch.phase))
            events.ProcessPointer({touch.fingerId, *phase, touch.position});
    }
    const engine::Vector2 mouse = input.mousePosition();
    // Hover only: without the held check, a drag would send the same move twice.
    if (!mouseHeld && mouse != lastMouse) {
        events.ProcessPointer({engine::EventSystem::kMousePointerId, engine::PointerPhase::Move, mouse});
    }
    // Updated during a drag too; otherwise the first frame after the release would report the
    // whole drag as one hover move.
    lastMouse = mouse;
}

}  // namespace

// The hooks capture this engine's services by reference, so the returned link must be dropped
// before the engine goes. The runs here get that by declaring the link after the engine.
GameApp::UiLink GameApp::LinkUi(engine::Engine& engine, engine::TextRasterizer* rasterizer) {
    UiLink link;
    engine::Input& input = engine::Input::Of(engine);  // first, so its frame hook runs before ours
    engine::EventSystem& events = engine::EventSystem::Of(engine);
    engine::UiSystem& ui = engine::UiSystem::Of(engine);
    ui.SetTextRasterizer(rasterizer);
    // Applied once now for the current language; the subscription below covers later changes.
    LocalizationText::ApplyLanguage(ui);
    link.language = LocalizationMgr::OnLocalLize.Subscribe([&ui] { LocalizationText::ApplyLanguage(ui); });
    // Shared so that the position outlives this call inside the hook. It starts at the present
    // position, so a mouse at rest sends no move on the first frame.
    auto lastMouse = std::make_shared<engine::Vector2>(input.mousePosition());
    link.pointers = engine.AddPhaseHook(
        engine::FramePhase::Input, [&input, &events, lastMouse] { FeedPointers(input, events, *lastMouse); });
    link.pointerOverUi =
        input.SetPointerOverUiQuery([&events](int finger) { return events.IsPointerOverUI(finger); });
    // With no render system the pointers are still linked but no UI is drawn, which is why callers
    // add that service first.
    if (auto* renderSystem = engine.GetService<engine::RenderSystem>()) {
        renderSystem->SetTextRasterizer(rasterizer);
        link.drawing = renderSystem->AddOverlayPass(kUiPassOrder,
                                                    [&ui](engine::Renderer& renderer) { ui.Draw(renderer); });
    }
    return link;
}

int GameApp::Run() {
    if (m_line.sim) return RunSim();  // Ctrl+C stops a simulation at once, as it always did
    engine::QuitSignals::Install();
    if (!DemoIsKnown()) return 2;
    if (m_line.demo == BusyMatchDemo::kName) return BusyMatchDemo::Run(m_line.headless, m_line.frames);
    // The level frames itself on the full portrait canvas.
    if (m_line.demo == kLevelDemoName && !m_line.screenshot.empty()) {
        return LevelDemo::WriteScreenshot(m_line.screenshot, m_line.frames);
    }
    if (!m_line.screenshot.empty()) return RunScreenshot();
    return m_line.headless ? RunHeadless() : RunWindowed();
}

// Prints the reason itself, so Run only has to return the status. The names of tour stops are
// accepted only together with --screenshot.
bool GameApp::DemoIsKnown() const {
    if (ScreenTour::IsStop(m_line.demo)) {
        if (!m_line.screenshot.empty()) return true;
        std::fprintf(stderr, "hushvale: --demo %s is a screenshot tour; add --screenshot FILE\n",
                     m_line.demo.c_str());
        return false;
    }
    if (m_line.demo.empty() || m_line.demo == UiDemo::kName || m_line.demo == kLevelDemoName ||
        m_line.demo == BusyMatchDemo::kName)
        return true;
    std::fprintf(stderr, "hushvale: there is no demo named '%s' (try --demo %s, --demo %s or --demo %s)\n",
                 m_line.demo.c_str(), UiDemo::kName, kLevelDemoName, BusyMatchDemo::kName);
    return false;
}

void GameApp::StartScene(engine::Engine& engine) const {
    const bool tour = ScreenTour::IsStop(m_line.demo);
    // Must come before the GameLoad object is made, as a tour goes through the game's real boot.
    if (tour) ScreenTour::Prepare();
    if (m_line.demo.empty() || tour) engine.scene().CreateGameObject("GameLoad").AddComponent<GameLoad>();
    if (m_line.demo == UiDemo::kName) UiDemo::Create(engine.scene());
    if (m_line.demo == kLevelDemoName) LevelDemo::Build(engine);
    // Added whichever scene was chosen, the demos included.
    if (m_line.showFps) FpsOverlay::Create(engine.scene());
}

int GameApp::RunSim() {
    std::string error;
    // Results go to standard output and the error to standard error, so --json output can be piped
    // without messages mixed in.
    if (!Simulator(*m_line.sim).Run(std::cout, error)) {
        std::fprintf(stderr, "hushvale sim: %s\n", error.c_str());
        return 2;
    }
    return 0;
}

int GameApp::RunHeadless() {
    engine::NullRenderer renderer;
    engine::Engine engine;
    engine.AddService<engine::RenderSystem>(engine, renderer, engine::RenderSystemDef{kNightNavy});
    // The null renderer has no pixels to draw glyphs into, so texts measure and draw nothing.
    const UiLink ui = LinkUi(engine, nullptr);
    if (m_line.quitAfterMenu) return RunToMenu(engine);
    SDK_ThirdPart::SetServicesFactory(&LocalAnalyticsService::InUserDataFolder);
    const BootFailureWatch failure;
    StartScene(engine);
    engine::HeadlessDriver driver(engine);
    const long frames = FramesOr(m_line.frames, kHeadlessDemoFrames);
    for (long frame = 0; frame < frames && !failure.Failed() && !engine::QuitSignals::Received(); ++frame)
        driver.RunFrames(1);
    if (failure.Failed()) return failure.Report();
    // The run's end (its frames done, or SIGINT / SIGTERM) is the game quitting: it saves.
    engine::AppLifecycle::Of(engine).Notify(engine::AppEvent::Quit);
    std::printf("hushvale: ran %llu frames headless (%.2f s of game time)\n",
                static_cast<unsigned long long>(engine.time().frameCount()), engine.time().time());
    return 0;
}

int GameApp::RunToMenu(engine::Engine& engine) const {
    bool menuUp = false;
    const engine::Connection watch = GameLoad::OnBootFinished.Subscribe([&menuUp] { menuUp = true; });
    const BootFailureWatch failure;
    StartScene(engine);
    engine::HeadlessDriver driver(engine);
    while (!menuUp && !failure.Failed() && static_cast<long>(engine.time().frameCount()) < kMenuFrameLimit)
        driver.RunFrames(1);
    if (failure.Failed()) return failure.Report();
    if (!menuUp) {
        std::fprintf(stderr, "hushvale: the boot did not reach the main menu in %ld frames\n", kMenuFrameLimit);
        return 1;
    }
    PrintMenuDrawn(engine);  // the frame that ends the boot draws the menu whole
    return 0;
}

int GameApp::RunScreenshot() {
    auto renderer =
        engine::SdlRenderer::Offscreen(engine::Screen::kDefaultWidth, engine::Screen::kDefaultHeight);
    if (!renderer) return 1;
    // Each object here uses the one declared before it, from the renderer through the glyphs and
    // fonts to the engine, and destruction runs in reverse. Keep this order.
    engine::SdlTextRasterizer glyphs(*renderer);
    framework::FontFallbackRasterizer fonts(glyphs);
    engine::Engine engine;
    engine.AddService<engine::RenderSystem>(engine, *renderer, engine::RenderSystemDef{kNightNavy});
    const UiLink ui = LinkUi(engine, &fonts);
    StartScene(engine);
    // Brings the game to the requested screen first; the frames below then run on top of that, and
    // the last of them is the picture.
    if (ScreenTour::IsStop(m_line.demo) && !ScreenTour::Reach(engine, m_line.demo)) return 1;
    engine::HeadlessDriver(engine).RunFrames(FramesOr(m_line.frames, kScreenshotFrames));
    engine::PixelImage image;
    // Writing is tried only if the pixels could be read; either failure gives the same message and
    // status 1.
    if (!renderer->ReadPixels(image) || !engine::WritePng(image, m_line.screenshot)) {
        std::fprintf(stderr, "hushvale: could not write the screenshot %s\n", m_line.screenshot.c_str());
        return 1;
    }
    std::printf("hushvale: wrote %s (%dx%d)\n", m_line.screenshot.c_str(), image.width, image.height);
    return 0;
}

int GameApp::RunWindowed() {
    // What the boot reads first decodes on threads while the window opens and the boot starts.
    const engine::ResourceRoot resources;
    BootPrefetch::StartPictures(resources);
    engine::Window window;
    // The window starts without vsync: the boot's frames go out at once, and pacing starts
    // with the main menu.
    if (!window.Open({.title = "Hushvale", .vsync = false})) {
        std::printf("hushvale: no display found; running a short headless demo instead\n");
        BootPrefetch::Drop();  // headless runs read only the pages' sizes
        return RunHeadless();
    }
    BootPrefetch::StartAssets(resources);
    // A frame that draws what the last one drew is not drawn again: an idle menu costs little.
    // F12 reads the frame under the skipping, F3 counts what the game draws over it.
    engine::FrameCapture capture(window.renderer());
    engine::ChangedFrameRenderer screen(capture);
    engine::MeteredRenderer meter(screen);
    window.SetOnExposed([&screen] { screen.Invalidate(); });
    engine::SdlTextRasterizer glyphs(meter);
    framework::FontFallbackRasterizer fonts(glyphs);
    engine::Engine engine;
    engine::AudioDevice::Open(engine, {.backend = engine::AudioBackendKind::Mixer});
    window.Attach(engine::WindowControl::Of(engine));
    auto& render = engine.AddService<engine::RenderSystem>(engine, meter, engine::RenderSystemDef{kNightNavy});
    const UiLink ui = LinkUi(engine, &fonts);
    DiagnosticsOverlay::Create(engine, &meter);
    ScreenshotKey::Create(engine, capture, [&screen] { screen.Invalidate(); });
    engine::InteractiveDriver driver(engine, window);
    // The boot's frames would show only the clear colour, each at a present's cost: the window
    // shows nothing until the main menu is up, and then follows the display.
    const bool boots = m_line.demo.empty();
    render.HoldFrames(boots);
    bool menuShown = false;
    const engine::Connection menuUp = GameLoad::OnBootFinished.Subscribe([&driver, &render, &menuShown] {
        render.HoldFrames(false);
        driver.StartPacing();
        menuShown = true;
    });
    const BootFailureWatch failure([&](const std::string& message) {
        window.ShowError("Hushvale", message);
        driver.Stop();
    });
    SDK_ThirdPart::SetServicesFactory(&LocalAnalyticsService::InUserDataFolder);
    StartScene(engine);
    if (!boots) driver.StartPacing();  // a demo has no boot to wait for
    // With --quit-after-menu the run ends once the frame that ends the boot, which draws the
    // menu whole, is presented.
    if (m_line.quitAfterMenu) {
        driver.SetOnPresented([&] {
            if (!menuShown) return;
            PrintMenuDrawn(engine);
            driver.Stop();
        });
    }
    driver.Run();
    return failure.Failed() ? failure.Report() : 0;
}

}  // namespace hushvale
