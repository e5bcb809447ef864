#pragma once

#include <optional>
#include <string>

#include "engine/render/Renderer.h"
#include "engine/routines/Routine.h"

namespace engine {
class Engine;
}

namespace hushvale {

// The dormitory on show: Level1 with every room built, every build place offered as if
// the room's owner were choosing, every other door closed and one room's door buttons
// up, under a camera that frames the whole level: `--demo level`. The world's tests boot
// through BootWorld.
class LevelDemo final {
public:
    static constexpr int kScreenshotWidth = 1080;   // px, the portrait canvas
    static constexpr int kScreenshotHeight = 1920;  // px
    // Long enough to boot, close the doors and catch the places near the top of their blink.
    static constexpr long kScreenshotFrames = 75;

    LevelDemo() = delete;

    // What rooms need before they can build: the atlases, then the configuration from the
    // resources. Done within a few frames.
    static engine::Routine BootWorld(engine::Engine& engine);
    // Boots what the level needs (BootWorld) and builds it over the next
    // few frames; the engine needs a RenderSystem for the level to be drawn.
    static void Build(engine::Engine& engine);
    // Runs the demo off-screen at the portrait canvas size for `frames` frames
    // (kScreenshotFrames for 0 or less) and answers the last one; none without a renderer.
    static std::optional<engine::PixelImage> Render(long frames = 0);
    // Render, written as a PNG. Answers the process exit status: 0 on success.
    static int WriteScreenshot(const std::string& path, long frames = 0);
};

}  // namespace hushvale
