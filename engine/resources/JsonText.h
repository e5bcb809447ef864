#pragma once

#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <string>
#include <string_view>

namespace engine {

// Parses JSON text for the resource readers. On failure answers null and says
// where: "malformed JSON at line 3, column 14".
class JsonText final {
public:
    JsonText() = delete;

    static std::unique_ptr<nlohmann::json> Parse(std::string_view text, std::string& problem);
    // Parses, and logs "<path>: <problem>" on failure.
    static std::unique_ptr<nlohmann::json> ParseLogged(std::string_view path, std::string_view text);
};

}  // namespace engine
