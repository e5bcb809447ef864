#pragma once

#include <cstddef>
#include <string_view>

namespace engine::utf8 {

inline constexpr char32_t kReplacement = 0xFFFD;

// Decodes the code point at `offset` and moves `offset` past it. A malformed or
// cut-off sequence decodes as U+FFFD and consumes one byte, so any bytes decode.
char32_t Next(std::string_view text, size_t& offset);

}  // namespace engine::utf8
