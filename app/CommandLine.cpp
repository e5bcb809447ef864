#include "app/CommandLine.h"

#include <charconv>

namespace hushvale {
namespace {

bool ParseCount(const std::string& text, long& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end && out >= 0;
}

}  // namespace

std::optional<CommandLine> CommandLine::Parse(const std::vector<std::string>& args, std::string& error) {
    CommandLine line;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        auto value = [&]() -> const std::string* {
            if (i + 1 >= args.size()) {
                error = arg + " needs a value";
                return nullptr;
            }
            return &args[++i];
        };
        if (arg == "--headless") {
            line.headless = true;
        } else if (arg == "--help" || arg == "-h") {
            line.showHelp = true;
        } else if (arg == "--frames") {
            const std::string* v = value();
            if (!v) return std::nullopt;
            if (!ParseCount(*v, line.frames)) {
                error = "--frames takes a whole number, not '" + *v + "'";
                return std::nullopt;
            }
        } else if (arg == "--screenshot") {
            const std::string* v = value();
            if (!v) return std::nullopt;
            line.screenshot = *v;
        } else if (arg == "--demo") {
            const std::string* v = value();
            if (!v) return std::nullopt;
            line.demo = *v;
        } else {
            error = "unknown option '" + arg + "'";
            return std::nullopt;
        }
    }
    return line;
}

const char* CommandLine::Usage() {
    return "usage: hushvale [--headless] [--frames N] [--demo NAME] [--screenshot FILE]\n"
           "  --headless      run without a window on a fixed clock\n"
           "  --frames N      stop after N frames\n"
           "  --screenshot F  draw off-screen and write the last frame to the PNG file F\n";
}

}  // namespace hushvale
