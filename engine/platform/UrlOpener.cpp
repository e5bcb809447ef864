#include "engine/platform/UrlOpener.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdlib>
#include <string>
#include <utility>

#if defined(__unix__) && !defined(__ANDROID__)
#include <unistd.h>
#endif

#include "engine/core/Log.h"
#include "engine/platform/UrlEscape.h"

namespace engine {
namespace {

constexpr std::array<std::string_view, 3> kAllowedSchemes{"https://", "http://", "mailto:"};

bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix) {
    // The size test comes first because std::equal reads as many characters of `text` as `prefix`
    // has.
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
               return std::tolower(static_cast<unsigned char>(a)) ==
                      std::tolower(static_cast<unsigned char>(b));
           });
}

bool HasControlCharacter(std::string_view url) {
    return std::any_of(url.begin(), url.end(),
                       [](char c) { return std::iscntrl(static_cast<unsigned char>(c)); });
}

bool OpenWithSystem(std::string_view url) {
    // SDL hands the address to a forked opener and answers success before it knows whether
    // one exists, so without one the player would see nothing happen.
    if (!UrlOpener::HasSystemOpener()) return false;
    // A string_view need not end in a null character, which SDL's C interface requires.
    const std::string text(url);
    return SDL_OpenURL(text.c_str()) == 0;
}

// Created on first use, so a SetHandler call during another file's static initialisation still
// finds it constructed.
UrlOpener::Handler& CurrentHandler() {
    static UrlOpener::Handler handler = OpenWithSystem;
    return handler;
}

}  // namespace

bool UrlOpener::IsAllowed(std::string_view url) {
    if (HasControlCharacter(url)) return false;
    return std::any_of(kAllowedSchemes.begin(), kAllowedSchemes.end(), [url](std::string_view scheme) {
        return url.size() > scheme.size() && StartsWithIgnoringCase(url, scheme);
    });
}

bool UrlOpener::HasSystemOpener() {
#if defined(__unix__) && !defined(__ANDROID__)
    constexpr std::string_view kOpener = "xdg-open";
    const char* path = std::getenv("PATH");
    std::string_view rest = path ? path : "";
    while (!rest.empty()) {
        const size_t colon = rest.find(':');
        // Without a colon left, substr(0, npos) takes the whole remainder, and the next line then
        // empties `rest` to end the loop.
        const std::string_view folder = rest.substr(0, colon);
        rest = colon == std::string_view::npos ? std::string_view{} : rest.substr(colon + 1);
        // An empty PATH entry traditionally means the current directory; it is not searched here.
        if (folder.empty()) continue;
        const std::string candidate = std::string(folder) + "/" + std::string(kOpener);
        if (access(candidate.c_str(), X_OK) == 0) return true;
    }
    return false;
#else
    return true;
#endif
}

bool UrlOpener::Open(std::string_view url) {
    if (!IsAllowed(url)) {
        Log::Error("UrlOpener: refused address '" + std::string(url) + "'");
        return false;
    }
    return Hand(url);
}

bool UrlOpener::OpenFile(const std::filesystem::path& file) {
    std::error_code error;
    // canonical resolves symbolic links and reports an error for a missing path, so the address
    // names the real file.
    const std::filesystem::path absolute = std::filesystem::canonical(file, error);
    if (error || !std::filesystem::is_regular_file(absolute, error)) {
        Log::Error("UrlOpener: no such file to open '" + file.string() + "'");
        return false;
    }
    return Hand(FileUrl(absolute));
}

std::string UrlOpener::FileUrl(const std::filesystem::path& absoluteFile) {
    return "file://" + UrlEscaped(absoluteFile.generic_string(), "/");
}

bool UrlOpener::Hand(std::string_view url) {
    if (CurrentHandler()(url)) return true;
    Log::Warning("UrlOpener: the system could not open '" + std::string(url) + "'");
    return false;
}

void UrlOpener::SetHandler(Handler handler) {
    // An empty std::function would throw when called, so it is swapped for the system opener.
    CurrentHandler() = handler ? std::move(handler) : Handler(OpenWithSystem);
}

}  // namespace engine
