#pragma once

#include "app/CommandLine.h"

namespace hushvale {

// Runs the game the way the command line asks: in a window, headless on the fixed
// clock, or off-screen into a screenshot.
class GameApp final {
public:
    explicit GameApp(const CommandLine& line) : m_line(line) {}

    int Run();

private:
    int RunWindowed();
    int RunHeadless();
    int RunScreenshot();

    const CommandLine& m_line;
};

}  // namespace hushvale
