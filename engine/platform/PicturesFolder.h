#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace engine {

// Where the user keeps pictures: the XDG pictures folder of ~/.config/user-dirs.dirs
// (XDG_PICTURES_DIR, "$HOME/..." or an absolute path), else ~/Pictures.
class PicturesFolder final {
public:
    PicturesFolder() = delete;

    // From the environment and the user's folders file; nothing without a home folder.
    static std::optional<std::filesystem::path> Find();
    // The folder that `userDirs` (the file's text) names, or ~/Pictures.
    static std::filesystem::path FromUserDirs(std::string_view userDirs, const std::filesystem::path& home);
};

}  // namespace engine
