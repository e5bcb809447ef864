#pragma once

#include <cstdint>

namespace engine {

// A tween slot and the generation of that slot; generation 0 is the null id.
struct TweenId {
    uint32_t index = 0;
    uint32_t generation = 0;

    constexpr bool IsNull() const { return generation == 0; }
    constexpr bool operator==(const TweenId&) const = default;
};

}  // namespace engine
