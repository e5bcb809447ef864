/*
 * Builds a Template from JSON in two passes. ReadNode walks the tree recursively, appending each
 * object to m_nodes ahead of its children and storing plain field values at once, while reference
 * fields are queued in m_references. When the tree is complete, Resolve turns the queued paths
 * into indices, since a path may lead to an object that is read later. Problems go to the caller's
 * list and reading carries on where it can.
 */
#include "engine/resources/TemplateReader.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/FieldPath.h"
#include "engine/resources/FieldValueReader.h"
#include "engine/resources/JsonText.h"
#include "engine/resources/ResourcePath.h"
#include "engine/resources/TemplateReferences.h"

namespace engine {
namespace {

using Json = nlohmann::json;

// Deeper nesting is refused, so a hostile file cannot exhaust the stack.
constexpr int kMaxDepth = 64;
// Layers are the physics layers, 0..31.
constexpr int kLayerCount = 32;
// For a child without a name; the root is named after its file instead.
constexpr const char* kDefaultObjectName = "GameObject";

// Serves one document: Read moves m_nodes into the template at the end.
class Reader final {
public:
    // m_references gets the same problem list, so both passes report into one list in the order
    // the problems are found.
    Reader(std::string_view path, const ComponentRegistry& registry, std::vector<std::string>& problems)
        : m_path(path), m_registry(registry), m_problems(problems), m_references(path, problems) {}

    std::unique_ptr<Template> Read(const Json& document) {
        if (!ReadHeader(document)) return nullptr;
        // The lookup on a const object needs the key to exist, which ReadHeader has checked.
        ReadNode(document["root"], "root", -1, 0);
        // Empty only when the root is not an object, because ReadNode returns before appending it.
        if (m_nodes.empty()) return nullptr;
        // Must come before the nodes are moved out, as it writes the resolved references into
        // their components.
        m_references.Resolve(m_nodes);
        return std::make_unique<Template>(m_path, std::move(m_nodes));
    }

private:
    // An empty where leaves out the middle part, for problems that concern the document as a
    // whole.
    void Problem(const std::string& where, const std::string& what) {
        m_problems.push_back(m_path + ": " + (where.empty() ? what : where + ": " + what));
    }

    // Only reports. The readers fetch keys by name, so an unknown key has no other effect, and a
    // misspelt one shows up here instead of being silently ignored.
    void UnknownKeys(const Json& object, const std::string& where,
                     std::initializer_list<std::string_view> known) {
        for (const auto& [key, value] : object.items()) {
            if (std::find(known.begin(), known.end(), key) == known.end())
                Problem(FieldPath::Member(where, key), "unknown key");
        }
    }

    bool ReadHeader(const Json& document) {
        if (!document.is_object()) {
            Problem("", "expected an object with \"formatVersion\" and \"root\"");
            return false;
        }
        UnknownKeys(document, "", {"formatVersion", "root"});
        if (!document.contains("formatVersion")) {
            Problem("formatVersion", "missing");
            return false;
        }
        const Json& version = document["formatVersion"];
        // A number written as 1.0 is parsed as floating point and refused here, although its value
        // equals 1.
        if (!version.is_number_integer()) {
            Problem("formatVersion", "expected a whole number");
            return false;
        }
        if (version.get<int64_t>() != Template::kFormatVersion) {
            Problem("formatVersion",
                    "expected " + std::to_string(Template::kFormatVersion) + ", found " + version.dump());
            return false;
        }
        if (!document.contains("root")) {
            Problem("root", "missing");
            return false;
        }
        return true;
    }

    // Appends the object and then its subtree. A refused object takes its whole subtree with it,
    // while its siblings are still read.
    void ReadNode(const Json& json, const std::string& where, int parent, int depth) {
        if (!json.is_object()) {
            Problem(where, "expected an object");
            return;
        }
        // The root has depth 0, so depth 64 is still read and depth 65 is refused.
        if (depth > kMaxDepth) {
            Problem(where, "nested too deeply");
            return;
        }
        UnknownKeys(json, where, {"name", "active", "layer", "transform", "components", "children"});
        const int index = static_cast<int>(m_nodes.size());
        // This reference holds only until the next node is appended, which ReadChildren does. That
        // is why children are read last and are given the index instead of the node.
        TemplateNode& node = m_nodes.emplace_back();
        node.parent = parent;
        // The extension is stripped because a template loaded through LoadFileAsset has a file
        // name with extension as its path.
        node.name = parent < 0 ? std::string(ResourcePath::WithoutExtension(ResourcePath::FileName(m_path)))
                               : kDefaultObjectName;
        ReadProperties(json, where, node);
        if (json.contains("transform")) ReadTransform(json["transform"], where + ".transform", node);
        if (json.contains("components")) ReadComponents(json["components"], where + "/components", index);
        if (json.contains("children")) ReadChildren(json["children"], where, index, depth);
    }

    // Each property is checked on its own: one of the wrong type is reported and the value already
    // in the node stays, so ReadNode must set the default name first.
    void ReadProperties(const Json& json, const std::string& where, TemplateNode& node) {
        if (json.contains("name")) {
            if (json["name"].is_string()) {
                node.name = json["name"].get<std::string>();
            } else {
                Problem(where + ".name", "expected a text");
            }
        }
        if (json.contains("active")) {
            if (json["active"].is_boolean()) {
                node.active = json["active"].get<bool>();
            } else {
                Problem(where + ".active", "expected true or false");
            }
        }
        if (json.contains("layer")) {
            const Json& layer = json["layer"];
            // The range is checked in 64 bits before narrowing to int; 4294967296 could otherwise
            // turn into layer 0.
            if (layer.is_number_integer() && layer.get<int64_t>() >= 0 &&
                layer.get<int64_t>() < kLayerCount) {
                node.layer = layer.get<int>();
            } else {
                Problem(where + ".layer",
                        "expected a whole number from 0 to " + std::to_string(kLayerCount - 1));
            }
        }
    }

    void ReadTransform(const Json& json, const std::string& where, TemplateNode& node) {
        if (!json.is_object()) {
            Problem(where, "expected an object");
            return;
        }
        UnknownKeys(json, where, {"position", "rotation", "scale"});
        ReadVector(json, where, "position", node.position);
        ReadVector(json, where, "rotation", node.rotation);
        ReadVector(json, where, "scale", node.scale);
    }

    // A missing or malformed vector leaves out as it was, so a node without a scale keeps
    // Vector3::One().
    void ReadVector(const Json& json, const std::string& where, const char* key, Vector3& out) {
        if (!json.contains(key)) return;
        std::string problem;
        if (auto vector = FieldValueReader::ReadVector3(json[key], problem)) {
            out = *vector;
        } else {
            Problem(where + "." + key, problem);
        }
    }

    void ReadChildren(const Json& json, const std::string& where, int parent, int depth) {
        if (!json.is_array()) {
            Problem(where + ".children", "expected a list");
            return;
        }
        // Messages count positions in the JSON list, while a refused child takes no place in
        // m_nodes.
        for (size_t i = 0; i < json.size(); ++i)
            ReadNode(json[i], FieldPath::Indexed(where + "/children", i), parent, depth + 1);
    }

    void ReadComponents(const Json& json, const std::string& where, int node) {
        if (!json.is_array()) {
            Problem(where, "expected a list");
            return;
        }
        for (size_t i = 0; i < json.size(); ++i) ReadComponent(json[i], FieldPath::Indexed(where, i), node);
    }

    // Without a known type there is nothing to check fields against, so the component is dropped.
    // Later problems, such as a bad "enabled" or field, leave it in place with defaults.
    void ReadComponent(const Json& json, const std::string& where, int node) {
        if (!json.is_object()) {
            Problem(where, "expected an object");
            return;
        }
        if (!json.contains("type") || !json["type"].is_string()) {
            Problem(where + ".type", "expected a component name");
            return;
        }
        const std::string typeName = json["type"].get<std::string>();
        const ComponentType* type = m_registry.Find(typeName);
        if (!type) {
            Problem(where, "unknown component '" + typeName + "'");
            return;
        }
        const std::string named = where + " (" + typeName + ")";
        UnknownKeys(json, named, {"type", "enabled", "fields"});
        // The reference stays valid while the components are read, as no node is appended
        // meanwhile.
        std::vector<TemplateComponent>& components = m_nodes[static_cast<size_t>(node)].components;
        // The index in the node, not in the JSON: if components[0] is unknown and skipped,
        // components[1] gets index 0. References rely on this one.
        const size_t index = components.size();
        components.push_back({type});
        if (json.contains("enabled")) {
            if (json["enabled"].is_boolean()) {
                components.back().enabled = json["enabled"].get<bool>();
            } else {
                Problem(named + ".enabled", "expected true or false");
            }
        }
        if (json.contains("fields")) ReadFields(json["fields"], named, node, index);
    }

    void ReadFields(const Json& json, const std::string& where, int node, size_t component) {
        if (!json.is_object()) {
            Problem(where + ".fields", "expected an object");
            return;
        }
        // Reading fields adds no components, so this reference holds for the whole loop.
        TemplateComponent& target = m_nodes[static_cast<size_t>(node)].components[component];
        for (const auto& [key, value] : json.items()) {
            const std::string fieldWhere = where + "." + key;
            const FieldBinding* field = target.type->FindField(key);
            if (!field) {
                Problem(fieldWhere, "unknown field");
            } else if (field->isReference()) {
                // The owner is passed as two indices, not as a pointer, because the vectors can
                // still grow and move before Resolve runs.
                m_references.Read(value, *field, fieldWhere, node, component, m_registry);
            } else {
                ReadData(value, *field, fieldWhere, target);
            }
        }
    }

    // Stores a field only when all of its values were read; otherwise no entry is added and the
    // component's own default applies.
    void ReadData(const Json& json, const FieldBinding& field, const std::string& where,
                  TemplateComponent& target) {
        std::vector<FieldScalar> values;
        if (!field.isList()) {
            if (!ReadValue(json, field, where, values)) return;
        } else if (!json.is_array()) {
            Problem(where, "expected a list");
            return;
        } else {
            bool allRead = true;
            // ReadValue stands before the && so that it runs even after a failure. For a list of
            // numbers, [1, "x", 3, "y"] reports both items 1 and 3.
            for (size_t i = 0; i < json.size(); ++i)
                allRead = ReadValue(json[i], field, FieldPath::Indexed(where, i), values) && allRead;
            if (!allRead) return;  // the whole list keeps its default
        }
        // An empty list is stored too, as an entry with no values, which differs from a field that
        // is absent. The binding is kept by pointer and must outlive the template.
        target.values.push_back({&field, std::move(values)});
    }

    // Appends exactly one value on success and nothing on failure.
    bool ReadValue(const Json& json, const FieldBinding& field, const std::string& where,
                   std::vector<FieldScalar>& values) {
        std::string problem;
        std::optional<FieldScalar> value = FieldValueReader::Read(json, field, problem);
        if (!value) {
            Problem(where, problem);
            return false;
        }
        values.push_back(std::move(*value));
        return true;
    }

    std::string m_path;
    const ComponentRegistry& m_registry;
    std::vector<std::string>& m_problems;
    // Parents come before their children, and index 0 is the root.
    std::vector<TemplateNode> m_nodes;
    TemplateReferences m_references;
};

}  // namespace

// Malformed JSON becomes a problem line like the others, so the caller needs to look in one place
// only.
std::unique_ptr<Template> TemplateReader::Read(std::string_view path, std::string_view text,
                                               const ComponentRegistry& registry,
                                               std::vector<std::string>& problems) {
    std::string problem;
    std::unique_ptr<Json> document = JsonText::Parse(text, problem);
    if (!document) {
        problems.push_back(std::string(path) + ": " + problem);
        return nullptr;
    }
    return Read(path, *document, registry, problems);
}

std::unique_ptr<Template> TemplateReader::Read(std::string_view path, const Json& document,
                                               const ComponentRegistry& registry,
                                               std::vector<std::string>& problems) {
    return Reader(path, registry, problems).Read(document);
}

// Problems are logged even when a template comes back, since it may lack the parts they name.
std::unique_ptr<Template> TemplateReader::ReadLogged(std::string_view path, const Json& document,
                                                     const ComponentRegistry& registry) {
    std::vector<std::string> problems;
    std::unique_ptr<Template> read = Read(path, document, registry, problems);
    for (const std::string& problem : problems) Log::Error(problem);
    return read;
}

// A loose test that does not look at the version or the type of "root": {"root": 5} passes, and
// Read then gives null.
bool TemplateReader::LooksLikeTemplate(const Json& document) {
    return document.is_object() && document.contains("root");
}

}  // namespace engine
