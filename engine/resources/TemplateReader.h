#pragma once

#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/resources/Template.h"

namespace engine {

class ComponentRegistry;

// Reads the JSON form of a template (docs/templates.md) against the registered
// components. Every problem is one line "<path>: <where>: <what>", for example
// "Props/1铁门1: root/children[1]/components[0] (SpriteRenderer).sortingOrder: expected a number".
// A bad field keeps its default, an unknown component or key is left out, and the
// rest is read on. Only a file that is no template at all (malformed JSON, a wrong
// format version, no root object) gives null.
class TemplateReader final {
public:
    TemplateReader() = delete;

    static std::unique_ptr<Template> Read(std::string_view path, std::string_view text,
                                          const ComponentRegistry& registry,
                                          std::vector<std::string>& problems);
    static std::unique_ptr<Template> Read(std::string_view path, const nlohmann::json& document,
                                          const ComponentRegistry& registry,
                                          std::vector<std::string>& problems);
    // Reads, writing each problem to the log as an error.
    static std::unique_ptr<Template> ReadLogged(std::string_view path, const nlohmann::json& document,
                                                const ComponentRegistry& registry);
    // A JSON object with a "root" member is taken for a template.
    static bool LooksLikeTemplate(const nlohmann::json& document);
};

}  // namespace engine
