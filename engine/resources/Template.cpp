/*
 * Defines the template asset kind, whose decoder tries the memo first and otherwise parses the
 * JSON and builds the nodes from it.
 */
#include "engine/resources/Template.h"

#include <memory>
#include <nlohmann/json.hpp>

#include "engine/resources/JsonText.h"
#include "engine/resources/TemplateMemo.h"
#include "engine/resources/TemplateReader.h"

namespace engine {
namespace {

std::unique_ptr<Asset> Decode(AssetSource& source) {
    if (std::unique_ptr<Template> copy = TemplateMemo::Copy(source.file, source.registry, source.path)) return copy;
    std::unique_ptr<nlohmann::json> document = JsonText::ParseLogged(source.path, source.bytes);
    if (!document) return nullptr;
    std::unique_ptr<Template> decoded = TemplateReader::ReadLogged(source.path, *document, source.registry);
    // Only a successful read is remembered; a failing file is parsed and its problems logged on
    // each load.
    if (decoded) TemplateMemo::Remember(source.file, source.registry, *decoded);
    return decoded;
}

}  // namespace

Template::Template(std::string_view path, std::vector<TemplateNode> nodes)
    : Asset(path), m_nodes(std::move(nodes)) {
    // Counts over m_nodes, as the parameter has been moved from by now.
    for (const TemplateNode& node : m_nodes) m_componentCount += node.components.size();
}

const AssetKind& Template::Kind() {
    static const AssetKind kind{"template", {".json"}, &Decode};
    return kind;
}

}  // namespace engine
