#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/sim/SimSettings.h"

namespace hushvale {

// What the hushvale command was asked to do.
struct CommandLine {
    bool headless = false;
    long frames = 0;  // not given (0): run until quit (windowed) or the default demo length (headless)
    std::string screenshot;
    std::string demo;
    bool showFps = false;
    // Headless: stop after the first frame drawn with the main menu up (the start-up benchmark).
    bool quitAfterMenu = false;
    bool showHelp = false;
    // Every log line on the console, down to the per-hit diagnostics; otherwise warnings and errors.
    bool verbose = false;
    // The `sim` subcommand: whole matches headless, nothing else.
    std::optional<SimSettings> sim;

    // Nothing, with `error` set, for an unknown option or a bad value.
    static std::optional<CommandLine> Parse(const std::vector<std::string>& args, std::string& error);
    static const char* Usage();
    // The environment's say on `verbose`: HUSHVALE_LOG=debug (null when unset).
    static bool LogAllFromEnvironment(const char* hushvaleLog);
};

}  // namespace hushvale
