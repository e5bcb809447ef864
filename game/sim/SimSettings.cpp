/*
 * Maps match modes to their names and back through one table, so both directions agree.
 */
#include "game/sim/SimSettings.h"

#include <array>
#include <utility>

namespace hushvale {
namespace {

constexpr std::array<std::pair<SimMode, std::string_view>, 3> kModeNames{{
    {SimMode::Classic, "classic"},
    {SimMode::Stage, "stage"},
    {SimMode::Ghost, "ghost"},
}};

}  // namespace

std::string_view SimSettings::NameOf(SimMode mode) {
    for (const auto& [known, name] : kModeNames) {
        if (known == mode) return name;
    }
    // A mode without a table row yields an empty name.
    return {};
}

std::optional<SimMode> SimSettings::ModeNamed(std::string_view name) {
    for (const auto& [mode, known] : kModeNames) {
        // The match is exact, case included.
        if (known == name) return mode;
    }
    return std::nullopt;
}

}  // namespace hushvale
