#pragma once

#include <string>
#include <string_view>

namespace engine {

// Percent-encoding of the UTF-8 bytes: letters, digits and "-_.~" stay, as do the bytes in
// `alsoKept` (a path's "/"); every other byte, a space included, becomes "%XX".
std::string UrlEscaped(std::string_view text, std::string_view alsoKept = {});

}  // namespace engine
