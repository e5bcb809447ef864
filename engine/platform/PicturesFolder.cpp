/*
 * Finds the pictures folder by reading environment variables first, then the user's folders file,
 * then falling back to a fixed name under home. Find gathers the home path and the file's text,
 * and FromUserDirs does the parsing on those two values alone, so it can be run without touching
 * the environment or the disk. The folder returned is not checked for existence.
 */
#include "engine/platform/PicturesFolder.h"

#include <cstdlib>
#include <sstream>
#include <string>

#include "engine/core/FileBytes.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kPicturesEntry = "XDG_PICTURES_DIR=";
constexpr std::string_view kHomeVariable = "$HOME";
constexpr std::string_view kFallback = "Pictures";

// Unset, empty and relative values all count as missing, so a relative XDG_CONFIG_HOME gives way
// to ~/.config.
std::optional<fs::path> Environment(const char* name) {
    const char* value = std::getenv(name);
    if (!value || !*value) return std::nullopt;
    fs::path path(value);
    return path.is_absolute() ? std::optional<fs::path>(path) : std::nullopt;
}

// `"$HOME/Bilder"` or `"/data/pictures"`, quotes optional; nothing for anything else.
std::optional<fs::path> Resolve(std::string_view value, const fs::path& home) {
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
    if (value.starts_with(kHomeVariable)) {
        // "$HOME/Bilder" leaves "/Bilder", while "$HOMER/x" leaves "R/x" and is refused as another
        // variable.
        std::string_view rest = value.substr(kHomeVariable.size());
        // "$HOME" itself means the folder is switched off.
        if (!rest.empty() && rest.front() != '/') return std::nullopt;
        if (rest.empty()) return home;
        // The leading slash has to go: joining an absolute path with `/` would drop `home`.
        return home / fs::path(std::string(rest.substr(1)));
    }
    fs::path path{std::string(value)};
    return path.is_absolute() ? std::optional<fs::path>(path) : std::nullopt;
}

}  // namespace

fs::path PicturesFolder::FromUserDirs(std::string_view userDirs, const fs::path& home) {
    std::istringstream lines{std::string(userDirs)};
    for (std::string line; std::getline(lines, line);) {
        if (!line.starts_with(kPicturesEntry)) continue;
        const std::optional<fs::path> folder = Resolve(std::string_view(line).substr(kPicturesEntry.size()), home);
        // A line naming home itself or an unusable value is passed over, so a later entry can
        // still count.
        if (folder && folder->lexically_relative(home) != ".") return *folder;
    }
    return home / kFallback;
}

std::optional<fs::path> PicturesFolder::Find() {
    const std::optional<fs::path> home = Environment("HOME");
    if (!home) return std::nullopt;
    const fs::path config = Environment("XDG_CONFIG_HOME").value_or(*home / ".config");
    // An unreadable file becomes empty text, which has no entry and so yields the fallback.
    const std::optional<std::string> userDirs = ReadFileBytes(config / "user-dirs.dirs");
    return FromUserDirs(userDirs.value_or(std::string()), *home);
}

}  // namespace engine
