#pragma once

#include <functional>
#include <string_view>

namespace engine {

// Opens a web page or a new e-mail in the system's own application. Only http, https and
// mailto addresses are passed on, and only to SDL_OpenURL (never a shell), so an address
// read from data cannot start a program. Main thread only.
class UrlOpener final {
public:
    // Receives each accepted address; answers whether the system took it.
    using Handler = std::function<bool(std::string_view url)>;

    UrlOpener() = delete;

    // False for a refused address (logged) and when the system could not open it.
    static bool Open(std::string_view url);
    static bool IsAllowed(std::string_view url);
    // Replaces the system opener (tests, headless runs); an empty handler restores it.
    static void SetHandler(Handler handler);
};

}  // namespace engine
