#pragma once

#include <nlohmann/json_fwd.hpp>

#include <string>
#include <string_view>
#include <vector>

#include "engine/resources/TemplateNode.h"

namespace engine {

class ComponentRegistry;
class ComponentType;
class FieldBinding;

// The reference fields of a template being read. They are collected while the tree
// is read and resolved once it is complete, since a reference may point at an
// object further down the file. A path is relative to the referencing object:
// "Body", "../Buttons/OkButton", "." for the object itself.
class TemplateReferences final {
public:
    TemplateReferences(std::string_view path, std::vector<std::string>& problems);

    void Read(const nlohmann::json& value, const FieldBinding& field, const std::string& where, int node,
              size_t component, const ComponentRegistry& registry);
    // Adds every reference that resolves to its component; reports the others.
    void Resolve(std::vector<TemplateNode>& nodes);

private:
    struct Written {
        bool empty = true;
        std::string path;
        const ComponentType* component = nullptr;  // null: the first one that fits
    };
    struct Pending {
        const FieldBinding* field;
        std::string where;
        int node;
        size_t component;
        std::vector<Written> targets;
    };

    bool ReadTarget(const nlohmann::json& value, const FieldBinding& field, const std::string& where,
                    const ComponentRegistry& registry, Written& out);
    bool ResolveTarget(const std::vector<TemplateNode>& nodes, const Pending& pending, size_t index,
                       TemplateTarget& out);
    int FindNode(const std::vector<TemplateNode>& nodes, int from, std::string_view path) const;
    void Problem(const std::string& where, const std::string& what);

    std::string m_path;
    std::vector<std::string>& m_problems;
    std::vector<Pending> m_pending;
    std::vector<std::vector<int>> m_children;  // per node, filled by Resolve
};

}  // namespace engine
