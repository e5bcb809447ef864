/*
 * Parses JSON text, turning the library's JSON exceptions into a null result and a message that
 * gives the position where one is known.
 */
#include "engine/resources/JsonText.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace engine {
namespace {

std::string Position(std::string_view text, size_t byte) {
    // nlohmann counts the byte it stopped at from 1.
    const size_t offset = std::min(byte > 0 ? byte - 1 : 0, text.size());
    const std::string_view before = text.substr(0, offset);
    const size_t line = 1 + static_cast<size_t>(std::count(before.begin(), before.end(), '\n'));
    const size_t lineStart = before.rfind('\n');
    const size_t column = lineStart == std::string_view::npos ? offset + 1 : offset - lineStart;
    return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

}  // namespace

std::unique_ptr<nlohmann::json> JsonText::Parse(std::string_view text, std::string& problem) {
    try {
        return std::make_unique<nlohmann::json>(nlohmann::json::parse(text));
    } catch (const nlohmann::json::parse_error& error) {
        problem = "malformed JSON at " + Position(text, error.byte);
    } catch (const nlohmann::json::exception&) {
        // Some errors carry no byte position: a number too large for a double, such as 1e999,
        // raises out_of_range and not parse_error.
        problem = "malformed JSON";
    }
    return nullptr;
}

std::unique_ptr<nlohmann::json> JsonText::ParseLogged(std::string_view path, std::string_view text) {
    std::string problem;
    auto document = Parse(text, problem);
    if (!document) Log::Error(std::string(path) + ": " + problem);
    return document;
}

}  // namespace engine
