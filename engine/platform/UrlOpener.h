#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace engine {

// Opens a web page, a new e-mail or a file the program ships in the system's own
// application. Only http, https and mailto addresses, and file addresses the program makes
// itself of files that exist, are passed on, and only to SDL_OpenURL (never a shell), so an
// address read from data cannot start a program. Main thread only.
class UrlOpener final {
public:
    // Receives each accepted address; answers whether the system took it.
    using Handler = std::function<bool(std::string_view url)>;

    UrlOpener() = delete;

    // False for a refused address (logged) and when the system could not open it.
    static bool Open(std::string_view url);
    // A regular file as a file:// address (its path made absolute and percent-encoded);
    // false, logged, for a path that is no regular file, and when the system could not.
    static bool OpenFile(const std::filesystem::path& file);
    // "file:///a%20b/c.txt" for "/a b/c.txt"; the path must be absolute.
    static std::string FileUrl(const std::filesystem::path& absoluteFile);
    static bool IsAllowed(std::string_view url);
    // Whether the desktop has a program that opens addresses (on Linux, xdg-open on the
    // PATH); without one the system opener answers false at once.
    static bool HasSystemOpener();
    // Replaces the system opener (tests, headless runs); an empty handler restores it.
    static void SetHandler(Handler handler);

private:
    static bool Hand(std::string_view url);
};

}  // namespace engine
