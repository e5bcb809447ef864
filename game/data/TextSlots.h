#pragma once

#include <string>
#include <string_view>

namespace hushvale {

// The language table's texts carry numbered slots ("{0}", "{1}") for what a screen puts in.
class TextSlots final {
public:
    static constexpr std::string_view kFirst = "{0}";
    static constexpr std::string_view kSecond = "{1}";

    TextSlots() = delete;

    // `text` with its first `slot` replaced by `value`; a text without the slot is kept.
    static std::string Fill(std::string text, std::string_view value, std::string_view slot = kFirst);
};

}  // namespace hushvale
