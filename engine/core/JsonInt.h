#pragma once

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdint>
#include <limits>
#include <utility>

namespace engine {

// Checks before a get<int>() or get<float>() of outside data.

// A JSON whole number that an int holds exactly: get<int>() of anything else would
// truncate a fraction or wrap a large value (undefined for a huge float).
inline bool FitsInt(const nlohmann::json& value) {
    if (value.is_number_unsigned()) return std::in_range<int>(value.get<std::uint64_t>());
    return value.is_number_integer() && std::in_range<int>(value.get<std::int64_t>());
}

// A JSON number that a float holds, at worst rounded: converting a larger one is undefined.
inline bool FitsFloat(const nlohmann::json& value) {
    if (!value.is_number()) return false;
    const double number = value.get<double>();
    return std::isfinite(number) && std::fabs(number) <= std::numeric_limits<float>::max();
}

}  // namespace engine
