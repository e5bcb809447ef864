/*
 * Hashes all the bytes in one MD5 pass and spells each digest byte as two hex digits.
 */
#include "game/data/Md5Hex.h"

#include <md5.h>

#include <array>
#include <cstdint>

namespace hushvale {

std::string Md5Hex(std::span<const std::byte> bytes) {
    MD5_CTX context;
    MD5Init(&context);
    MD5Update(&context, reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
    std::array<uint8_t, MD5_DIGEST_LENGTH> digest{};
    MD5Final(digest.data(), &context);

    constexpr char kHexDigits[] = "0123456789abcdef";
    std::string hex;
    hex.reserve(digest.size() * 2);
    for (const uint8_t byte : digest) {
        // The high four bits come first, so 0x0a becomes "0a" and keeps its leading zero.
        hex.push_back(kHexDigits[byte >> 4]);
        hex.push_back(kHexDigits[byte & 0x0f]);
    }
    return hex;
}

}  // namespace hushvale
