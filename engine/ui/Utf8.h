#pragma once

#include <cstddef>
#include <string_view>

namespace engine::utf8 {

inline constexpr char32_t kReplacement = 0xFFFD;

// Decodes the code point at `offset` and moves `offset` past it. A malformed or
// cut-off sequence decodes as U+FFFD and consumes one byte, so any bytes decode.
char32_t Next(std::string_view text, size_t& offset);
// Where the last code point of `text` starts (0 for empty text): the last byte that is not a
// continuation byte.
size_t StartOfLast(std::string_view text);

}  // namespace engine::utf8
