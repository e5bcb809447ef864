#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <utility>

namespace engine {

// A JSON whole number that an int holds exactly: get<int>() of anything else would
// truncate a fraction or wrap a large value (undefined for a huge float).
inline bool FitsInt(const nlohmann::json& value) {
    if (value.is_number_unsigned()) return std::in_range<int>(value.get<std::uint64_t>());
    return value.is_number_integer() && std::in_range<int>(value.get<std::int64_t>());
}

}  // namespace engine
