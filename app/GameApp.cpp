#include "app/GameApp.h"

#include <cstdio>
#include <memory>

#include "engine/audio/AudioDevice.h"
#include "engine/core/Engine.h"
#include "engine/core/Screen.h"
#include "engine/platform/FrameDriver.h"
#include "engine/platform/InteractiveDriver.h"
#include "engine/platform/Window.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/PngFile.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SdlRenderer.h"

namespace hushvale {
namespace {

constexpr long kHeadlessDemoFrames = 300;
constexpr long kScreenshotFrames = 60;
constexpr engine::Color kNightNavy{0x1B / 255.0f, 0x1F / 255.0f, 0x3B / 255.0f};

long FramesOr(long asked, long fallback) { return asked > 0 ? asked : fallback; }

}  // namespace

int GameApp::Run() {
    if (!m_line.screenshot.empty()) return RunScreenshot();
    return m_line.headless ? RunHeadless() : RunWindowed();
}

int GameApp::RunHeadless() {
    engine::NullRenderer renderer;
    engine::Engine engine;
    engine.AddService<engine::RenderSystem>(engine, renderer, engine::RenderSystemDef{kNightNavy});
    engine::HeadlessDriver(engine).RunFrames(FramesOr(m_line.frames, kHeadlessDemoFrames));
    std::printf("hushvale: ran %llu frames headless (%.2f s of game time)\n",
                static_cast<unsigned long long>(engine.time().frameCount()), engine.time().time());
    return 0;
}

int GameApp::RunScreenshot() {
    auto renderer = engine::SdlRenderer::Offscreen(engine::Screen::kDefaultWidth, engine::Screen::kDefaultHeight);
    if (!renderer) return 1;
    engine::Engine engine;
    engine.AddService<engine::RenderSystem>(engine, *renderer, engine::RenderSystemDef{kNightNavy});
    engine::HeadlessDriver(engine).RunFrames(FramesOr(m_line.frames, kScreenshotFrames));
    engine::PixelImage image;
    if (!renderer->ReadPixels(image) || !engine::WritePng(image, m_line.screenshot)) {
        std::fprintf(stderr, "hushvale: could not write the screenshot %s\n", m_line.screenshot.c_str());
        return 1;
    }
    std::printf("hushvale: wrote %s (%dx%d)\n", m_line.screenshot.c_str(), image.width, image.height);
    return 0;
}

int GameApp::RunWindowed() {
    engine::Window window;
    if (!window.Open({.title = "Hushvale"})) {
        std::printf("hushvale: no display found; running a short headless demo instead\n");
        return RunHeadless();
    }
    engine::Engine engine;
    engine::AudioDevice::Open(engine, {.backend = engine::AudioBackendKind::Mixer});
    engine.AddService<engine::RenderSystem>(engine, window.renderer(), engine::RenderSystemDef{kNightNavy});
    engine::InteractiveDriver(engine, window).Run();
    return 0;
}

}  // namespace hushvale
