/*
 * Gives screen tours a linear lookup of stop names, a fixed wait and a failure report whose false
 * a caller can return directly.
 */
#include "app/demos/TourSteps.h"

#include <algorithm>
#include <cstdio>

#include "app/demos/PlayDriver.h"

namespace hushvale {
namespace {

constexpr double kLobbyFillSeconds = 6.0;

}  // namespace

bool TourSteps::Lists(std::span<const std::string_view> stops, std::string_view name) {
    return std::find(stops.begin(), stops.end(), name) != stops.end();
}

bool TourSteps::WatchTheLobbyFill(PlayDriver& driver) {
    driver.Seconds(kLobbyFillSeconds);
    return true;
}

bool TourSteps::Stuck(std::string_view stop, const char* step) {
    // A string_view need not end in a null, so the precision, which must be an int, bounds the
    // read.
    std::fprintf(stderr, "hushvale: the %.*s tour got stuck at: %s\n", static_cast<int>(stop.size()),
                 stop.data(), step);
    return false;
}

}  // namespace hushvale
