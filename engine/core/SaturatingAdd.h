#pragma once

#include <cstdint>
#include <limits>

namespace engine {

// Saturates at the type's range instead of wrapping: a counter near its limit stays
// at the limit rather than turning negative (or aborting a sanitizer build).
template <class T>
T SaturatingAdd(T value, std::int64_t amount) {
    T result{};
    if (!__builtin_add_overflow(value, amount, &result)) return result;
    return amount > 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
}

}  // namespace engine
