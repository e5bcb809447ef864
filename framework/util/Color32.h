#pragma once

#include <cstdint>

namespace framework {

// A colour as four bytes; packed, r is the lowest byte, then g, b and a.
struct Color32 {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    uint8_t a = 0;

    constexpr uint32_t Packed() const {
        return static_cast<uint32_t>(r) | static_cast<uint32_t>(g) << 8 | static_cast<uint32_t>(b) << 16 |
               static_cast<uint32_t>(a) << 24;
    }
    constexpr bool operator==(const Color32&) const = default;
};

}  // namespace framework
