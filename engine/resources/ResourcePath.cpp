/*
 * Checks and splits resource paths as plain text, without touching the disk. Problem answers with
 * a phrase fit to follow the path in a message, or nullopt when the path passes. The splitting
 * methods build on each other and return views into the caller's string, which must outlive them.
 */
#include "engine/resources/ResourcePath.h"

#include <cstdio>

namespace engine {
namespace {

constexpr unsigned char kFirstPrintable = 0x20;
constexpr unsigned char kDelete = 0x7f;

std::optional<std::string> PartProblem(std::string_view part) {
    if (part.empty()) return "it has an empty part";
    if (part == "..") return "it climbs out with '..'";
    if (part == ".") return "it has a '.' part";
    return std::nullopt;
}

}  // namespace

std::optional<std::string> ResourcePath::Problem(std::string_view path) {
    if (path.empty()) return "it is empty";
    if (path.find('\0') != std::string_view::npos) return "it contains a NUL byte";
    if (path.find('\\') != std::string_view::npos) return "it contains a backslash";
    // Caught before the path is joined to a folder: std::filesystem's operator/ drops the left
    // side when the right one is absolute.
    if (path.front() == '/') return "it is absolute";
    size_t start = 0;
    while (true) {
        const size_t slash = path.find('/', start);
        // With no further slash, npos takes the rest. "a/" gives "a" and then "", so a trailing
        // slash is refused as an empty part.
        const std::string_view part =
            path.substr(start, slash == std::string_view::npos ? slash : slash - start);
        if (auto problem = PartProblem(part)) return problem;
        if (slash == std::string_view::npos) return std::nullopt;
        start = slash + 1;
    }
}

std::string_view ResourcePath::FileName(std::string_view path) {
    const size_t slash = path.rfind('/');
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

std::string_view ResourcePath::Extension(std::string_view path) {
    // Searching only the last part keeps a dotted folder out of it: "v1.2/door" has no extension.
    const std::string_view name = FileName(path);
    const size_t dot = name.rfind('.');
    return dot == std::string_view::npos ? std::string_view{} : name.substr(dot);
}

std::string_view ResourcePath::WithoutExtension(std::string_view path) {
    return path.substr(0, path.size() - Extension(path).size());
}

std::string ResourcePath::Join(std::string_view folder, std::string_view name) {
    return folder.empty() ? std::string(name) : std::string(folder) + "/" + std::string(name);
}

std::string ResourcePath::Printable(std::string_view path) {
    std::string printable;
    printable.reserve(path.size());
    for (const char c : path) {
        // Without the cast, bytes of UTF-8 names would be negative where char is signed, fall
        // below 0x20 and be escaped.
        const auto byte = static_cast<unsigned char>(c);
        if (byte < kFirstPrintable || byte == kDelete) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\x%02X", byte);
            printable += escaped;
        } else {
            printable += c;
        }
    }
    return printable;
}

}  // namespace engine
