#pragma once

#include <string_view>
#include <vector>

#include "engine/resources/Asset.h"
#include "engine/resources/AssetKind.h"
#include "engine/resources/TemplateNode.h"

namespace engine {

// An object template (a prefab): a tree of objects with their components and
// serialized fields, read from one JSON file (docs/templates.md). Instantiate it with
// Instantiator::Instantiate.
class Template final : public Asset {
public:
    static constexpr int kFormatVersion = 1;

    Template(std::string_view path, std::vector<TemplateNode> nodes);

    // Depth first, parents before children, siblings in order; nodes()[0] is the root.
    const std::vector<TemplateNode>& nodes() const { return m_nodes; }
    const TemplateNode& root() const { return m_nodes.front(); }
    size_t componentCount() const { return m_componentCount; }

    static const AssetKind& Kind();

private:
    std::vector<TemplateNode> m_nodes;
    size_t m_componentCount = 0;
};

}  // namespace engine
