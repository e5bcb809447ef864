#pragma once

#include <string>
#include <vector>

namespace engine {
class FrameTimes;
}

namespace hushvale {

class MatchRunner;
class RoomController;

// The heaviest frame the game draws, as a benchmark: an endless classic match with every
// occupied room's places built and every prop raised to its top level for free, the ghost
// out and attacking. After a warm-up it times each frame's work (step, drawing, present),
// then prints the median and the 99th percentile: `--demo busy [--frames N] [--headless]`.
// In a window that is the rendered figure; headless (the null back end) the engine's own share.
class BusyMatchDemo final {
public:
    static constexpr const char* kName = "busy";
    static constexpr long kDefaultFrames = 600;
    // Frames drawn before timing starts: textures and text runs are made on their first use.
    static constexpr long kWarmUpFrames = 60;

    BusyMatchDemo() = delete;

    // Answers the process exit status: 0 when the frames were timed.
    static int Run(bool headless, long frames);
    // The scene: boots, starts the match with the autoplayer, waits for the ghost, builds every
    // occupied room up and raises the ghost to its top level. False, said on stderr, when it fails.
    static bool SetUp(MatchRunner& runner);
    // Each frame: the ghost back to full blood.
    static void KeepGhostsStanding();

private:
    static int RunWindowed(long frames);
    static int RunHeadless(long frames);
    static void BuildUp(RoomController& room, const std::vector<std::string>& props);
    static void Report(const engine::FrameTimes& times, const char* how);
};

}  // namespace hushvale
