/*
 * Reads reference fields in two steps, because a path may lead to an object that has not been read
 * yet. Read checks the form of the JSON value, looks up a named component type and queues the
 * result in m_pending. Resolve, called once all nodes exist, indexes the children of each node,
 * turns the queued paths into node and component indices and stores them in the owning component.
 * A field with one bad target is dropped whole.
 */
#include "engine/resources/TemplateReferences.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/FieldBinding.h"
#include "engine/resources/FieldPath.h"

namespace engine {
namespace {

using Json = nlohmann::json;

// Only a component field accepts the object form, so the message offers it only there.
const char* Expected(const FieldBinding& field) {
    return field.kind() == FieldKind::Component
               ? "expected a relative object path or {\"path\": \"…\", \"component\": \"…\"}"
               : "expected a relative object path";
}

}  // namespace

TemplateReferences::TemplateReferences(std::string_view path, std::vector<std::string>& problems)
    : m_path(path), m_problems(problems) {}

void TemplateReferences::Problem(const std::string& where, const std::string& what) {
    m_problems.push_back(m_path + ": " + where + ": " + what);
}

void TemplateReferences::Read(const Json& value, const FieldBinding& field, const std::string& where,
                              int node, size_t component, const ComponentRegistry& registry) {
    Pending pending{&field, where, node, component, {}};
    if (!field.isList()) {
        // The target is filled in place in the local pending entry; on failure that entry is
        // discarded and nothing is queued.
        if (!ReadTarget(value, field, where, registry, pending.targets.emplace_back())) return;
    } else if (!value.is_array()) {
        Problem(where, "expected a list");
        return;
    } else {
        bool allRead = true;
        for (size_t i = 0; i < value.size(); ++i) {
            // Called before the && so that each bad item is reported, not just the first.
            allRead = ReadTarget(value[i], field, FieldPath::Indexed(where, i), registry,
                                 pending.targets.emplace_back()) &&
                      allRead;
        }
        if (!allRead) return;
    }
    m_pending.push_back(std::move(pending));
}

// Checks form only; whether the object exists is left to Resolve. In a list, an empty reference
// keeps its place, so the positions of the others do not shift.
bool TemplateReferences::ReadTarget(const Json& value, const FieldBinding& field, const std::string& where,
                                    const ComponentRegistry& registry, Written& out) {
    // null and "" are the empty reference.
    if (value.is_null()) return true;
    if (value.is_string()) {
        out.path = value.get<std::string>();
        out.empty = out.path.empty();
        return true;
    }
    // A component reference may also name the component: {"path": "Body", "component": "Door"}.
    if (field.kind() != FieldKind::Component || !value.is_object()) {
        Problem(where, Expected(field));
        return false;
    }
    const bool hasPath = value.contains("path") && value["path"].is_string();
    const bool namesComponent = value.contains("component") && value["component"].is_string();
    // The size check refuses extra keys and a component that is not a string: {"path": "Body",
    // "component": 5} has two members where only one is allowed.
    if (!hasPath || value.size() != (namesComponent ? 2u : 1u)) {
        Problem(where, Expected(field));
        return false;
    }
    out.path = value["path"].get<std::string>();
    out.empty = out.path.empty();
    // Looked up even when the path is empty, so a misspelt component name is reported in that case
    // too.
    if (namesComponent) {
        const std::string name = value["component"].get<std::string>();
        out.component = registry.Find(name);
        if (!out.component) {
            Problem(where, "unknown component '" + name + "'");
            return false;
        }
    }
    return true;
}

// Needs the complete node list with parents set, and components at the indices they had when Read
// was called.
void TemplateReferences::Resolve(std::vector<TemplateNode>& nodes) {
    m_children.assign(nodes.size(), {});
    // Starts at 1 because the root has no parent to be listed under. Going in index order keeps
    // siblings in their file order.
    for (size_t i = 1; i < nodes.size(); ++i)
        m_children[static_cast<size_t>(nodes[i].parent)].push_back(static_cast<int>(i));
    for (const Pending& pending : m_pending) {
        TemplateReferenceValue resolved{pending.field, {}, pending.where};
        bool allResolved = true;
        for (size_t i = 0; i < pending.targets.size(); ++i) {
            allResolved = ResolveTarget(nodes, pending, i, resolved.targets.emplace_back()) && allResolved;
        }
        // Added only when every target was found, so a list is never stored with gaps.
        if (allResolved) {
            nodes[static_cast<size_t>(pending.node)].components[pending.component].references.push_back(
                std::move(resolved));
        }
    }
}

bool TemplateReferences::ResolveTarget(const std::vector<TemplateNode>& nodes, const Pending& pending,
                                       size_t index, TemplateTarget& out) {
    const Written& written = pending.targets[index];
    // Leaves out at its defaults, where the node is kNone.
    if (written.empty) return true;
    const std::string where =
        pending.field->isList() ? FieldPath::Indexed(pending.where, index) : pending.where;
    out.node = FindNode(nodes, pending.node, written.path);
    if (out.node == TemplateTarget::kNone) {
        Problem(where, "no object at '" + written.path + "'");
        return false;
    }
    // A field of another kind refers to the object itself, which is what the default kObject says.
    if (pending.field->kind() != FieldKind::Component) return true;
    // With no component named, the choice among the object's components is left open with this
    // marker.
    out.component = TemplateTarget::kFirstFitting;
    if (!written.component) return true;
    const std::vector<TemplateComponent>& components = nodes[static_cast<size_t>(out.node)].components;
    // With several components of the same type, the first one is taken.
    for (size_t i = 0; i < components.size(); ++i) {
        if (components[i].type == written.component) {
            out.component = static_cast<int>(i);
            return true;
        }
    }
    Problem(where, "'" + written.path + "' has no component " + written.component->name());
    return false;
}

// Walks the path one part at a time from the object that holds the reference. From a child of the
// root, "../Body" first takes ".." up to the root and continues at position 3, then looks for
// "Body" among the root's children.
int TemplateReferences::FindNode(const std::vector<TemplateNode>& nodes, int from,
                                 std::string_view path) const {
    int at = from;
    size_t start = 0;
    // The <= lets a trailing slash yield one more, empty part, so "Body/" is refused like "a//b".
    while (at != TemplateTarget::kNone && start <= path.size()) {
        const size_t slash = std::min(path.find('/', start), path.size());
        const std::string_view part = path.substr(start, slash - start);
        start = slash + 1;
        if (part == "..") {
            // The root's parent is -1, equal to kNone, so a path that climbs above the root ends
            // the loop as not found.
            at = nodes[static_cast<size_t>(at)].parent;
        } else if (part.empty()) {
            return TemplateTarget::kNone;
        } else if (part != ".") {
            const std::vector<int>& children = m_children[static_cast<size_t>(at)];
            // Names need not be unique; the first sibling in order with a matching name wins.
            auto child = std::find_if(children.begin(), children.end(),
                                      [&](int c) { return nodes[static_cast<size_t>(c)].name == part; });
            at = child == children.end() ? TemplateTarget::kNone : *child;
        }
    }
    return at;
}

}  // namespace engine
