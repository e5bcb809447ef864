#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace hushvale {

// Which side and kind of match the simulator plays.
enum class SimMode { Classic, Stage, Ghost };

// What the simulator is asked to run.
struct SimSettings {
    // A frame long enough to be quick and short enough that the brooms' shortest reload (0.3 s)
    // and the fixed physics steps keep their pace.
    static constexpr double kDefaultFrameSeconds = 1.0 / 20.0;
    // A match that has not ended after this long (on the fixed clock, whether or not something
    // holds the game) is stopped and counted as undecided.
    static constexpr double kDefaultMaxMatchSeconds = 1800.0;

    SimMode mode = SimMode::Classic;
    int stage = 1;  // the stage's number, for SimMode::Stage
    int matches = 1;
    uint64_t seed = 1;  // match i (from 0) plays with seed + i
    bool json = false;
    int jobs = 1;  // worker processes; the lines are the same bytes for any number
    bool timing = false;  // adds a line of wall-clock figures after the summary
    // Every match's analytics events, one JSON object a line, in match order ("": none).
    std::string eventsFile;
    double frameSeconds = kDefaultFrameSeconds;
    double maxMatchSeconds = kDefaultMaxMatchSeconds;

    static std::string_view NameOf(SimMode mode);
    static std::optional<SimMode> ModeNamed(std::string_view name);
};

}  // namespace hushvale
