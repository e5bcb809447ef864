#include <cstdio>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "engine/core/Color.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/FrameDriver.h"
#include "engine/platform/InteractiveDriver.h"
#include "engine/platform/Window.h"

namespace {

constexpr long kHeadlessDemoFrames = 300;
constexpr engine::Color kNightNavy{0x1B / 255.0f, 0x1F / 255.0f, 0x3B / 255.0f};

int RunHeadless(engine::Engine& engine, long frames) {
    engine::HeadlessDriver(engine).RunFrames(frames > 0 ? frames : kHeadlessDemoFrames);
    std::printf("hushvale: ran %llu frames headless (%.2f s of game time)\n",
                static_cast<unsigned long long>(engine.time().frameCount()), engine.time().time());
    return 0;
}

int RunWindowed(engine::Engine& engine, const hushvale::CommandLine& line) {
    engine::Window window;
    if (!window.Open({.title = "Hushvale"})) {
        std::printf("hushvale: no display found; running a short headless demo instead\n");
        return RunHeadless(engine, line.frames);
    }
    engine::InteractiveDriver driver(engine, window);
    driver.Run([&] { window.Clear(kNightNavy); });
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    std::string error;
    const auto line = hushvale::CommandLine::Parse(std::vector<std::string>(argv + 1, argv + argc), error);
    if (!line) {
        std::fprintf(stderr, "hushvale: %s\n%s", error.c_str(), hushvale::CommandLine::Usage());
        return 2;
    }
    if (line->showHelp) {
        std::printf("%s", hushvale::CommandLine::Usage());
        return 0;
    }
    engine::Engine engine;
    return line->headless ? RunHeadless(engine, line->frames) : RunWindowed(engine, *line);
}
