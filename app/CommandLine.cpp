/*
 * Turns the argument list into a CommandLine, or into nothing plus one error text. Parse picks one
 * of two grammars by the first argument: ParseSim fills the nested sim settings, and the loop in
 * Parse itself fills the rest. Both walk the list with an ArgCursor, which writes into the same
 * error string as its callers, so a missing value and a bad value are reported in the same way.
 * Parsing stops at the first bad argument, and whatever was filled in until then is dropped.
 */
#include "app/CommandLine.h"

#include <sched.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <filesystem>
#include <limits>
#include <string_view>
#include <system_error>
#include <thread>

namespace hushvale {
namespace {

constexpr const char* kSimCommand = "sim";
constexpr const char* kStageMode = "stage";
constexpr std::string_view kDebugLog = "debug";

// The whole text must be the number: from_chars stops at the first character that does not fit, so
// "12x" leaves ptr short of end and fails, as do an empty text, a leading space or plus, and a
// value too large for the type. A number below `least` is refused after it has been stored, so
// `out` counts only on true. `out` and `least` must have the same type, hence 1L and uint64_t{0}
// at some calls.
template <class Number>
bool ParseNumber(const std::string& text, Number& out, Number least) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end && out >= least;
}

// One worker a core this process may run on; 1 when the machine does not say.
int DefaultJobs() {
    cpu_set_t cores;
    // Counts the cores in the affinity mask, so a process pinned to 2 cores of 16 gets 2 workers.
    if (sched_getaffinity(0, sizeof cores, &cores) == 0) return std::max(1, CPU_COUNT(&cores));
    // hardware_concurrency() may answer 0 when it cannot tell, which the lower bound turns into 1.
    return std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
}

// Why a file cannot be written at `path`, or nothing. Nothing is created.
std::string UnwritableFileProblem(const std::string& path) {
    if (path.empty()) return "needs a file name";
    const std::filesystem::path file(path);
    // The error_code overloads answer false on failure instead of throwing, so a bad path ends in
    // a message.
    std::error_code error;
    if (std::filesystem::is_directory(file, error)) return "'" + path + "' is a folder, not a file";
    // A bare name such as "shot.png" has an empty parent path, which would not pass as a folder,
    // so "." stands in.
    const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
    if (!std::filesystem::is_directory(folder, error)) return "cannot write '" + path + "': there is no folder " + folder.string();
    const bool exists = std::filesystem::exists(file, error);
    // An existing file needs write permission itself; a new one needs it on the folder that will
    // hold it.
    if (access((exists ? file : folder).c_str(), W_OK) != 0)
        return "cannot write '" + path + "': " + std::generic_category().message(errno);
    return {};
}

// Walks the arguments; `value` takes the next one as the option's value.
class ArgCursor {
public:
    ArgCursor(const std::vector<std::string>& args, size_t first, std::string& error)
        : m_args(args), m_next(first), m_error(error) {}

    bool Done() const { return m_next >= m_args.size(); }
    // Does not check the bounds, so Done() must be false before the call. The reference points
    // into the argument list and stays valid while the cursor moves on.
    const std::string& Take() { return m_args[m_next++]; }
    // The next argument is taken as it is, even with a leading dash. Null means that the error is
    // already set, so callers just return.
    const std::string* Value(const std::string& option) {
        if (Done()) {
            m_error = option + " needs a value";
            return nullptr;
        }
        return &Take();
    }

private:
    const std::vector<std::string>& m_args;
    size_t m_next;
    std::string& m_error;
};

bool ParseMode(ArgCursor& args, SimSettings& sim, std::string& error) {
    const std::string* name = args.Value("--mode");
    if (!name) return false;
    const std::optional<SimMode> mode = SimSettings::ModeNamed(*name);
    if (!mode) {
        error = "--mode takes classic, stage N or ghost, not '" + *name + "'";
        return false;
    }
    sim.mode = *mode;
    // Only stage mode reads a second argument: in "--mode stage 3" the cursor gives "stage" and
    // then "3".
    if (sim.mode != SimMode::Stage) return true;
    const std::string* stage = args.Value("--mode stage");
    if (!stage) return false;
    if (!ParseNumber(*stage, sim.stage, 1)) {
        error = "--mode stage takes a stage number from 1, not '" + *stage + "'";
        return false;
    }
    return true;
}

bool ParseSim(ArgCursor& args, CommandLine& line, std::string& error) {
    // Made before any option is read, so a bare `sim` also leaves line.sim set, which is what
    // GameApp::Run tests to choose a simulation.
    SimSettings& sim = line.sim.emplace();
    sim.jobs = DefaultJobs();
    while (!args.Done()) {
        const std::string& arg = args.Take();
        if (arg == "--help" || arg == "-h") {
            // Help does not end the parse, so a bad option after it is still an error.
            line.showHelp = true;
        } else if (arg == "--verbose") {
            line.verbose = true;
        } else if (arg == "--json") {
            sim.json = true;
        } else if (arg == "--timing") {
            sim.timing = true;
        } else if (arg == "--events") {
            const std::string* v = args.Value(arg);
            if (!v) return false;
            sim.eventsFile = *v;
        } else if (arg == "--mode") {
            if (!ParseMode(args, sim, error)) return false;
        } else if (arg == "--matches") {
            const std::string* v = args.Value(arg);
            if (!v) return false;
            if (!ParseNumber(*v, sim.matches, 1)) {
                error = "--matches takes a whole number from 1, not '" + *v + "'";
                return false;
            }
        } else if (arg == "--jobs") {
            const std::string* v = args.Value(arg);
            if (!v) return false;
            if (!ParseNumber(*v, sim.jobs, 1)) {
                error = "--jobs takes a whole number from 1, not '" + *v + "'";
                return false;
            }
        } else if (arg == "--seed") {
            const std::string* v = args.Value(arg);
            if (!v) return false;
            // from_chars takes a minus sign only for signed types, so "-1" is refused here rather
            // than wrapped to a huge seed.
            if (!ParseNumber(*v, sim.seed, uint64_t{0})) {
                error = "--seed takes a whole number from 0 to " +
                        std::to_string(std::numeric_limits<uint64_t>::max()) + ", not '" + *v + "'";
                return false;
            }
        } else {
            error = "unknown sim option '" + arg + "'";
            return false;
        }
    }
    return true;
}

}  // namespace

std::optional<CommandLine> CommandLine::Parse(const std::vector<std::string>& args, std::string& error) {
    CommandLine line;
    // `sim` counts only as the first argument: after "--verbose" it ends in the unknown option
    // error. The cursor starts at 1, past the word itself.
    if (!args.empty() && args.front() == kSimCommand) {
        ArgCursor simArgs(args, 1, error);
        if (!ParseSim(simArgs, line, error)) return std::nullopt;
        return line;
    }
    ArgCursor cursor(args, 0, error);
    while (!cursor.Done()) {
        const std::string& arg = cursor.Take();
        if (arg == "--headless") {
            line.headless = true;
        } else if (arg == "--help" || arg == "-h") {
            line.showHelp = true;
        } else if (arg == "--fps") {
            line.showFps = true;
        } else if (arg == "--verbose") {
            line.verbose = true;
        } else if (arg == "--quit-after-menu") {
            line.quitAfterMenu = true;
        } else if (arg == "--frames") {
            const std::string* v = cursor.Value(arg);
            if (!v) return std::nullopt;
            // Zero is refused because frames == 0 already means that the option was not given.
            if (!ParseNumber(*v, line.frames, 1L)) {
                error = "--frames takes a whole number from 1, not '" + *v + "'";
                return std::nullopt;
            }
        } else if (arg == "--screenshot") {
            const std::string* v = cursor.Value(arg);
            if (!v) return std::nullopt;
            // A run of minutes must not end in a file it cannot write.
            if (const std::string problem = UnwritableFileProblem(*v); !problem.empty()) {
                error = "--screenshot " + problem;
                return std::nullopt;
            }
            line.screenshot = *v;
        } else if (arg == "--demo") {
            const std::string* v = cursor.Value(arg);
            if (!v) return std::nullopt;
            line.demo = *v;
        } else {
            error = "unknown option '" + arg + "'";
            return std::nullopt;
        }
    }
    return line;
}

bool CommandLine::LogAllFromEnvironment(const char* hushvaleLog) {
    // The null test must come first, as a string_view cannot be built from null. The match is
    // exact: "DEBUG" does not count.
    return hushvaleLog && std::string_view(hushvaleLog) == kDebugLog;
}

const char* CommandLine::Usage() {
    // Written by hand, apart from the parsers above: a new option, mode name or default has to be
    // changed here too.
    return "usage: hushvale [--headless] [--frames N] [--demo NAME] [--screenshot FILE] [--fps] [--quit-after-menu]\n"
           "                [--verbose]\n"
           "       hushvale sim [--mode classic|stage N|ghost] [--matches N] [--seed S] [--jobs N] [--json] [--timing] [--events FILE]\n"
           "                    [--verbose]\n"
           "  --headless      run without a window on a fixed clock\n"
           "  --frames N      stop after N frames (SIGINT or SIGTERM end any run, saving first)\n"
           "  --demo NAME     ui, level, or busy: a built-up match that times N frames (600 by default);\n"
           "                  with --screenshot, a stop played from the menu: lobby, build, finish, corridor,\n"
           "                  door, stages, workshop, pets, lifestory, rating, ghost-lobby, ghost-match,\n"
           "                  ghost-skills, ghost-finish\n"
           "  --screenshot F  draw off-screen and write the last frame to the PNG file F\n"
           "  --fps           show the frame time and the frame rate in the window's corner\n"
           "  --quit-after-menu  quit once the main menu is drawn, saying how long after start\n"
           "  --verbose       every log line on the console (also HUSHVALE_LOG=debug); by default\n"
           "                  only warnings and errors\n"
           "sim: whole matches headless, an autoplayer as the player; a seed always prints the same lines\n"
           "  --mode M        classic (the default), stage N (stage number N) or ghost\n"
           "  --matches N     how many matches (1 by default); match i plays with seed S + i\n"
           "  --seed S        the first match's seed (1 by default)\n"
           "  --jobs N        play on N worker processes (one a core by default); the same lines\n"
           "  --json          one JSON object a line: each match, then {\"summary\": ...}\n"
           "  --timing        add a line with the wall-clock time and game seconds per wall second\n"
           "  --events FILE   write every match's analytics events to FILE, one JSON object a line\n"
           "                  (the matches then play one after another)\n";
}

}  // namespace hushvale
