#pragma once

#include <cstdint>

namespace engine {

// A set of physics layers, one bit per layer. Layers outside 0..kLayerCount-1 belong to no mask.
struct LayerMask {
    static constexpr int kLayerCount = 32;

    uint32_t bits = 0;

    static constexpr LayerMask None() { return {}; }
    static constexpr LayerMask All() { return {~uint32_t{0}}; }
    static constexpr LayerMask Of(int layer) {
        return IsLayer(layer) ? LayerMask{uint32_t{1} << layer} : None();
    }
    static constexpr bool IsLayer(int layer) { return layer >= 0 && layer < kLayerCount; }

    constexpr bool Contains(int layer) const { return (bits & Of(layer).bits) != 0; }
    constexpr LayerMask operator|(LayerMask other) const { return {bits | other.bits}; }
    constexpr bool operator==(const LayerMask&) const = default;
};

}  // namespace engine
