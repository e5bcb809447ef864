#pragma once

#include <cstddef>
#include <span>
#include <string>

namespace hushvale {

// The MD5 digest of the bytes as 32 lower-case hexadecimal digits.
std::string Md5Hex(std::span<const std::byte> bytes);

}  // namespace hushvale
