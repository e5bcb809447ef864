#pragma once

#include <string_view>
#include <vector>

namespace engine {

// The code points of a UTF-8 text; a malformed sequence reads as U+FFFD and decoding
// goes on after its first byte.
std::vector<char32_t> DecodeUtf8(std::string_view text);

// One code point and the bytes it takes in the text.
struct Utf8Char {
    char32_t point;
    std::string_view bytes;
};
std::vector<Utf8Char> SplitUtf8(std::string_view text);

}  // namespace engine
