/*
 * Maps a language code to a font face by its lowercased primary part; unmatched or empty codes get
 * Latin.
 */
#include "engine/ui/TextFontSelector.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace engine {

FontFace TextFontSelector::ForLanguage(std::string_view languageCode) {
    // Without a separator find_first_of returns npos, which keeps the whole code; "zh_Hant" gives
    // "zh".
    const std::string_view primary = languageCode.substr(0, languageCode.find_first_of("-_"));
    std::string lower(primary);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (lower == "th")
        return FontFace::Thai;
    if (lower == "zh" || lower == "ja" || lower == "ko")
        return FontFace::Cjk;
    return FontFace::Latin;
}

}  // namespace engine
