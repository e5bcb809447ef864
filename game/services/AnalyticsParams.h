#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <variant>

namespace hushvale {

// One parameter of an analytics event, of the kinds the services take.
using AnalyticsValue = std::variant<int32_t, int64_t, float, double, bool, std::string>;
// Ordered, so an event's line reads the same every time.
using EventParams = std::map<std::string, AnalyticsValue, std::less<>>;

}  // namespace hushvale
