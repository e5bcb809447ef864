/*
 * Parses the arguments, exits with 2 on a bad line or 0 after help, and otherwise returns what the
 * game's run returns.
 */
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/GameApp.h"
#include "engine/core/Log.h"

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
    // Set before GameApp is constructed, so the threshold already holds for anything logged during
    // its construction.
    if (line->verbose || hushvale::CommandLine::LogAllFromEnvironment(std::getenv("HUSHVALE_LOG")))
        engine::Log::SetStderrThreshold(engine::LogSeverity::Debug);
    return hushvale::GameApp(*line).Run();
}
