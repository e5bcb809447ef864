#pragma once

#include <span>
#include <string_view>

namespace hushvale {

class PlayDriver;

// What the screen tours of both sides do alike.
class TourSteps final {
public:
    TourSteps() = delete;

    static bool Lists(std::span<const std::string_view> stops, std::string_view name);
    // The lobby's seats fill over a few seconds; true.
    static bool WatchTheLobbyFill(PlayDriver& driver);
    // The line on stderr for a tour stuck at `step`; false.
    static bool Stuck(std::string_view stop, const char* step);
};

}  // namespace hushvale
