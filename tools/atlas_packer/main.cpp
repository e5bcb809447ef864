// atlas_packer: packs a folder of SVG sprites into atlas pages (PNG) and a JSON index.
//
//   atlas_packer <sprite folder> <output folder> <atlas name> [--pixels-per-unit N]
//
// Rasterising and PNG writing need no video subsystem, so the tool runs without a display.
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tools/atlas_packer/AtlasBuilder.h"
#include "tools/atlas_packer/Utf8Path.h"

namespace {

constexpr int kPositionalCount = 3;
constexpr std::string_view kPixelsPerUnitOption = "--pixels-per-unit";

void PrintUsage() {
    std::fprintf(stderr,
                 "usage: atlas_packer <sprite folder> <output folder> <atlas name> [--pixels-per-unit N]\n");
}

// Accepts a positive int that fills the whole text: "64" gives 64, while "64px", "+64", "0" and a
// number too large for int give nothing.
std::optional<int> ParsePositive(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value <= 0) {
        return std::nullopt;
    }
    return value;
}

// The option may stand before, between or after the positional arguments, which are taken in
// order. Returns nothing on a wrong count or a bad option value, and main then prints the usage.
std::optional<atlas::AtlasBuildSettings> ParseArguments(int argc, char** argv) {
    // pixelsPerUnit keeps the default of AtlasBuildSettings unless the option is given.
    atlas::AtlasBuildSettings settings;
    std::vector<std::string_view> positional;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == kPixelsPerUnitOption && i + 1 < argc) {
            // ++i steps over the value so that the loop does not also take it as positional. A
            // repeated option overrides the earlier one.
            const auto value = ParsePositive(argv[++i]);
            if (!value) {
                return std::nullopt;
            }
            settings.pixelsPerUnit = *value;
        } else {
            positional.push_back(argument);
        }
    }
    if (positional.size() != kPositionalCount) {
        return std::nullopt;
    }
    settings.spriteFolder = atlas::Utf8Path(positional[0]);
    settings.outputFolder = atlas::Utf8Path(positional[1]);
    settings.atlasName = std::string(positional[2]);
    return settings;
}

}  // namespace

// Bad arguments and a failed build both return EXIT_FAILURE. Usage and errors go to stderr and the
// summary to stdout, so a build script can capture them apart.
int main(int argc, char** argv) {
    const auto settings = ParseArguments(argc, argv);
    if (!settings) {
        PrintUsage();
        return EXIT_FAILURE;
    }
    try {
        const atlas::AtlasBuildSummary summary = atlas::AtlasBuilder(*settings).Build();
        std::printf("atlas_packer: %s: %d sprites on %d page(s)\n", settings->atlasName.c_str(),
                    summary.spriteCount, summary.pageCount);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "atlas_packer: %s\n", error.what());
        return EXIT_FAILURE;
    }
}
