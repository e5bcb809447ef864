#pragma once

#include <cstdint>

namespace engine {

// A slot index plus the generation of that slot; generation 0 is the null id.
struct ObjectId {
    uint32_t index = 0;
    uint32_t generation = 0;

    constexpr bool IsNull() const { return generation == 0; }
    constexpr bool operator==(const ObjectId&) const = default;
    constexpr uint64_t Packed() const { return (static_cast<uint64_t>(generation) << 32) | index; }
};

}  // namespace engine
