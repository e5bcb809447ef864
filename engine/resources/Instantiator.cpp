/*
 * Builds object trees in two passes, either from a Template or from a live tree. The first pass
 * creates the objects, parents before children, and attaches components whose plain values are
 * already set. The second fills in references, which may point anywhere in the tree and so need
 * every object and component to exist. Activating the root comes last. A build object carries the
 * tables that link the two passes and is used for one Run only.
 */
#include "engine/resources/Instantiator.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/Template.h"

namespace engine {
namespace {

// Added whatever the name already ends with, so a copy of "Door(Clone)" is created as
// "Door(Clone)(Clone)".
constexpr const char* kCloneSuffix = "(Clone)";

// The root stays inactive until the tree is complete, so no hook sees half of it.
GameObject& CreateHeldRoot(Scene& scene, const std::string& name, Transform* parent) {
    GameObject& root = scene.CreateGameObject(name + kCloneSuffix, parent);
    root.SetActive(false);
    return root;
}

// Position, rotation and scale are relative to the parent, which both builds have already given to
// CreateGameObject.
void Place(GameObject& object, int layer, Vector3 position, Vector3 rotation, Vector3 scale) {
    object.SetLayer(layer);
    object.transform().SetLocalPosition(position);
    object.transform().SetLocalEulerAngles(rotation);
    object.transform().SetLocalScale(scale);
}

// Ownership passes to the object; the returned pointer only observes and is what the builds keep
// for resolving references.
Component* Attach(GameObject& object, std::unique_ptr<Component> component, bool enabled) {
    Component* attached = object.AddComponent(std::move(component));
    if (!enabled) attached->SetEnabled(false);
    return attached;
}

// Gives a readable class name for log lines. __cxa_demangle returns memory from malloc, so the
// deleter is std::free, and the raw type name serves when demangling fails.
std::string ClassName(const Component& component) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(typeid(component).name(), nullptr, nullptr, &status), std::free);
    return status == 0 && demangled ? demangled.get() : typeid(component).name();
}

// One instantiation of a template.
class TemplateBuild final {
public:
    // The template and the scene are held by reference and must outlive the build. The reserves
    // only spare reallocations, since the tables are indexed by node and not by address.
    TemplateBuild(const Template& source, Scene& scene) : m_source(source), m_scene(scene) {
        m_objects.reserve(source.nodes().size());
        m_components.reserve(source.componentCount());
        m_firstComponent.reserve(source.nodes().size());
    }

    // Relies on the template listing its root first and each parent before its children: Build
    // looks up the parent's object by index, and the front object is the one returned.
    GameObject* Run(Transform* parent) {
        const std::vector<TemplateNode>& nodes = m_source.nodes();
        for (const TemplateNode& node : nodes) Build(node, parent);
        for (size_t i = 0; i < nodes.size(); ++i) ApplyReferences(i);
        if (m_source.root().active) m_objects.front()->SetActive(true);
        return m_objects.front();
    }

private:
    void Build(const TemplateNode& node, Transform* rootParent) {
        GameObject& object = node.parent < 0
                                 ? CreateHeldRoot(m_scene, node.name, rootParent)
                                 : m_scene.CreateGameObject(
                                       node.name, &m_objects[static_cast<size_t>(node.parent)]->transform());
        // An inactive child is switched off at once. The root's own flag is left to the end of
        // Run, because the root is held inactive in any case.
        if (node.parent >= 0 && !node.active) object.SetActive(false);
        Place(object, node.layer, node.position, node.rotation, node.scale);
        m_objects.push_back(&object);
        // Remembers where this node's components start in the flat list. Nodes with 2, 0 and 3
        // components start at 0, 2 and 2, so the third node owns entries 2 to 4.
        m_firstComponent.push_back(m_components.size());
        for (const TemplateComponent& component : node.components) {
            // Values go in while the component is still detached, so it already holds its data
            // when AddComponent receives it.
            std::unique_ptr<Component> created = component.type->Create();
            for (const TemplateFieldValue& value : component.values)
                value.field->SetValues(*created, value.values);
            m_components.push_back(Attach(object, std::move(created), component.enabled));
        }
    }

    // Build stored the components in template order, so component c of a node sits at the node's
    // first index plus c.
    void ApplyReferences(size_t nodeIndex) {
        const std::vector<TemplateComponent>& components = m_source.nodes()[nodeIndex].components;
        for (size_t c = 0; c < components.size(); ++c) {
            Component& holder = *m_components[m_firstComponent[nodeIndex] + c];
            for (const TemplateReferenceValue& reference : components[c].references) {
                // Each listed target yields one entry, and one that cannot be resolved yields
                // null, so the items of a list field keep their positions.
                std::vector<Object*> targets;
                targets.reserve(reference.targets.size());
                for (const TemplateTarget& target : reference.targets)
                    targets.push_back(Resolve(target, reference));
                reference.field->SetTargets(holder, targets);
            }
        }
    }

    // Turns a target written as node and component numbers into a pointer to the object just
    // built. A null answer is either intended, for kNone, or comes with an error report.
    Object* Resolve(const TemplateTarget& target, const TemplateReferenceValue& reference) const {
        if (target.node == TemplateTarget::kNone) return nullptr;
        const size_t node = static_cast<size_t>(target.node);
        if (target.component == TemplateTarget::kObject) return m_objects[node];
        const size_t first = m_firstComponent[node];
        const size_t count = m_source.nodes()[node].components.size();
        // Takes the first component of that node, in template order, that the field accepts. The
        // search stops at first + count, where the next node's components begin.
        if (target.component == TemplateTarget::kFirstFitting) {
            for (size_t i = first; i < first + count; ++i) {
                if (reference.field->Fits(*m_components[i])) return m_components[i];
            }
            ReportOnce(reference, "'" + m_objects[node]->name() + "' has no component that fits");
            return nullptr;
        }
        // Here the component number counts within the node: with first at 2, component 1 is entry
        // 3 of the flat list.
        Component* named = m_components[first + static_cast<size_t>(target.component)];
        if (reference.field->Fits(*named)) return named;
        ReportOnce(reference,
                   m_source.nodes()[node].components[static_cast<size_t>(target.component)].type->name() +
                       " does not fit this field");
        return nullptr;
    }

    // The flag lives in the template and not in this build, so a bad reference is logged the first
    // time and stays quiet in later instantiations. For a list field, only the first bad target is
    // named.
    void ReportOnce(const TemplateReferenceValue& reference, const std::string& what) const {
        if (reference.reported) return;
        reference.reported = true;
        Log::Error(m_source.path() + ": " + reference.where + ": " + what);
    }

    const Template& m_source;
    Scene& m_scene;
    std::vector<GameObject*> m_objects;    // per node
    std::vector<Component*> m_components;  // all nodes' components, node by node
    std::vector<size_t> m_firstComponent;  // per node, into m_components
};

// One copy of a live object tree.
class CloneBuild final {
public:
    explicit CloneBuild(const ComponentRegistry& registry) : m_registry(registry) {}

    GameObject* Run(const GameObject& original, Transform* parent) {
        // Listed first: the copy may be parented inside the original's own tree.
        Collect(original, -1);
        // Everything is created before any reference is copied, so m_copies is complete when
        // CopyReferences looks targets up.
        for (const SourceNode& node : m_sources) Build(node, parent);
        for (const auto& [source, copy] : m_copiedComponents) CopyReferences(*source, *copy);
        GameObject* root = m_built.front();
        if (original.activeSelf()) root->SetActive(true);
        return root;
    }

private:
    struct SourceNode {
        const GameObject* object;
        int parent;  // index into m_sources
    };

    // Records a parent before going down into its children, so a parent's index is smaller than
    // theirs. A tree A with children B and C, where B has child D, is listed as A, B, D, C with
    // parents -1, 0, 1, 0. A destroyed child is passed over together with everything below it.
    void Collect(const GameObject& object, int parent) {
        const int index = static_cast<int>(m_sources.size());
        m_sources.push_back({&object, parent});
        for (Transform* child : object.transform().children()) {
            if (!child->gameObject().IsDestroyed()) Collect(child->gameObject(), index);
        }
    }

    void Build(const SourceNode& node, Transform* rootParent) {
        const GameObject& source = *node.object;
        // The copy is made in the scene of the original, even when the parent is given by the
        // caller.
        Scene& scene = source.scene();
        GameObject& copy = node.parent < 0
                               ? CreateHeldRoot(scene, source.name(), rootParent)
                               : scene.CreateGameObject(
                                     source.name(), &m_built[static_cast<size_t>(node.parent)]->transform());
        if (node.parent >= 0 && !source.activeSelf()) copy.SetActive(false);
        const Transform& from = source.transform();
        Place(copy, source.layer(), from.localPosition(), from.localEulerAngles(), from.localScale());
        m_built.push_back(&copy);
        // Objects and components share this map, because a reference field may point at either.
        m_copies[&source] = &copy;
        for (const auto& component : source.components()) {
            if (!component->IsDestroyed()) CopyComponent(*component, copy);
        }
    }

    void CopyComponent(const Component& source, GameObject& copy) {
        const ComponentType* type = m_registry.TypeOf(source);
        if (!type) {
            Log::Warning("Clone of '" + copy.name() + "': " + ClassName(source) +
                         " is not registered and was left out");
            m_copies[&source] = nullptr;  // references to it read empty in the copy
            return;
        }
        std::unique_ptr<Component> created = type->Create();
        for (const auto& field : type->fields()) {
            // Reference fields are skipped here, since their targets may not have been copied yet;
            // CopyReferences handles them.
            if (!field->isReference()) field->CopyValue(source, *created);
        }
        Component* attached = Attach(copy, std::move(created), source.enabled());
        m_copies[&source] = attached;
        m_copiedComponents.emplace_back(&source, attached);
    }

    // The type lookup needs no null check: only components whose type was found in CopyComponent
    // are in m_copiedComponents.
    void CopyReferences(const Component& source, Component& copy) const {
        for (const auto& field : m_registry.TypeOf(source)->fields()) {
            if (!field->isReference()) continue;
            std::vector<Object*> targets = field->Targets(source);
            for (Object*& target : targets) {
                // A target found in the map is replaced by its copy, or by null if it was left
                // out. A target that is not in the map lies outside the tree and is kept, so a
                // copied door still points at the same player but at its own hinge.
                if (auto inTree = m_copies.find(target); inTree != m_copies.end()) target = inTree->second;
            }
            field->SetTargets(copy, targets);
        }
    }

    const ComponentRegistry& m_registry;
    std::vector<SourceNode> m_sources;                    // depth first, parents before children
    std::vector<GameObject*> m_built;                     // per source node
    std::unordered_map<const Object*, Object*> m_copies;  // original -> copy, null when left out
    std::vector<std::pair<const Component*, Component*>> m_copiedComponents;
};

}  // namespace

// Only def.parent matters here; def.registry is not consulted, as each template component carries
// its own type.
GameObject* Instantiator::Instantiate(const Template& source, Scene& scene, const InstantiateDef& def) {
    return TemplateBuild(source, scene).Run(def.parent);
}

GameObject* Instantiator::Clone(const GameObject& original, const InstantiateDef& def) {
    if (original.IsDestroyed()) return nullptr;
    const ComponentRegistry& registry = def.registry ? *def.registry : ComponentRegistry::Shared();
    return CloneBuild(registry).Run(original, def.parent);
}

}  // namespace engine
