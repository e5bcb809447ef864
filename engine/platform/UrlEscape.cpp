/*
 * Escapes text byte by byte, so a multi-byte character becomes several %XX groups.
 */
#include "engine/platform/UrlEscape.h"

#include <cctype>

namespace engine {
namespace {

// Takes unsigned char because isalnum is undefined for negative values.
bool IsUnreserved(unsigned char c) {
    return std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~';
}

}  // namespace

std::string UrlEscaped(std::string_view text, std::string_view alsoKept) {
    constexpr std::string_view kHex = "0123456789ABCDEF";
    std::string escaped;
    for (const unsigned char c : text) {
        if (IsUnreserved(c) || alsoKept.find(static_cast<char>(c)) != std::string_view::npos) {
            escaped += static_cast<char>(c);
        } else {
            escaped += '%';
            // The high half comes first: a space, 0x20, gives "%20", and the two bytes of "é" give
            // "%C3%A9".
            escaped += kHex[c >> 4];
            escaped += kHex[c & 0x0F];
        }
    }
    return escaped;
}

}  // namespace engine
