#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace atlas {

// Sprite names and paths are UTF-8 everywhere in the tool (names like "1铜矿" are
// the game's keys); these convert at the filesystem boundary only.
inline std::filesystem::path Utf8Path(std::string_view utf8) {
    return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
}

inline std::string ToUtf8(const std::filesystem::path& path) {
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}

}  // namespace atlas
