#pragma once

#include <cstdint>
#include <utility>

namespace engine {

class Collider2D;

// Two colliders in touch, the one that joined the world first as `a`. The pointers stay good
// while both colliders are in the world: leaving it ends the pair first.
struct ContactPair {
    uint64_t firstSerial = 0;
    uint64_t secondSerial = 0;
    Collider2D* a = nullptr;
    Collider2D* b = nullptr;

    std::pair<uint64_t, uint64_t> Key() const { return {firstSerial, secondSerial}; }
    bool Involves(uint64_t serial) const { return firstSerial == serial || secondSerial == serial; }
};

}  // namespace engine
