#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace engine {

class Component;
class Engine;

// Owns every GameObject and runs the component hooks. Objects created during a
// frame join the update lists at once but get Start before their first update;
// destroyed ones stop at once and are freed at FlushDestroyed().
class Scene final {
public:
    explicit Scene(Engine& engine);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    Engine& engine() const { return m_engine; }

    GameObject& CreateGameObject(std::string name, Transform* parent = nullptr);
    void Destroy(GameObject& object);
    void Destroy(Component& component);

    // The first active object in hierarchy order that carries a T.
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const {
        T* found = nullptr;
        VisitHierarchy([&](GameObject& object) {
            if (!includeInactive && !object.activeInHierarchy()) return false;
            found = object.GetComponent<T>();
            return found != nullptr;
        }, includeInactive);
        return found;
    }
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> found;
        VisitHierarchy([&](GameObject& object) {
            if (includeInactive || object.activeInHierarchy()) {
                for (T* c : object.GetComponents<T>()) found.push_back(c);
            }
            return false;
        }, includeInactive);
        return found;
    }
    // An active root object by name, or a path "root/child".
    GameObject* Find(std::string_view path) const;

    // Kept objects survive Unload(); a child is kept with its root.
    void KeepAcrossLoads(GameObject& object);
    // Destroys every root object that is not kept.
    void Unload();
    // Destroys and frees everything, for the end of a run.
    void TearDown();

    const std::vector<GameObject*>& roots() const { return m_roots; }
    // True while the scene destroys everything at the end of a run.
    bool IsTearingDown() const { return m_tearingDown; }
    size_t ObjectCount() const { return m_objects.size(); }
    // Rises whenever an object or a component is added or freed, or an object changes its
    // parent or its place among its siblings: what was gathered from the hierarchy is stale.
    // Activation and enabling leave it alone.
    uint64_t hierarchyRevision() const { return m_hierarchyRevision; }

    // Frame phases, called by the engine.
    void RunPendingStarts();
    void RunFixedUpdate();
    void RunUpdate();
    void RunLateUpdate();
    void FlushDestroyed();

private:
    friend class GameObject;
    friend class Component;
    friend class Transform;

    void OnComponentAttached(Component& component);
    void OnParentChanged(GameObject& object);
    void RefreshActive(GameObject& object, bool parentActive);
    void Activate(Component& component);
    void Deactivate(Component& component);
    void EnableComponent(Component& component);
    void DisableComponent(Component& component);
    void DestroyTree(GameObject& object);
    void DestroyComponent(Component& component);
    void StopRoutinesOf(GameObject& object);
    void RemoveRoot(GameObject& object);
    void HierarchyChanged() { ++m_hierarchyRevision; }
    int RootIndex(const GameObject& object) const;
    void SetRootIndex(GameObject& object, int index);
    void VisitHierarchy(const std::function<bool(GameObject&)>& visit, bool includeInactive) const;
    template <class Hook>
    void RunHook(Component& component, Hook hook, const char* hookName);
    template <class Hook>
    void RunPerFrame(Hook hook, Component::FrameHook which, const char* hookName);
    void JoinHookUsers(std::vector<Component*>& started);

    Engine& m_engine;
    std::vector<std::unique_ptr<GameObject>> m_objects;
    std::vector<GameObject*> m_roots;
    // Per frame hook, in creation order, the started components that may use it: a component
    // leaves a list when it is destroyed or its first call finds the hook not overridden.
    std::vector<Component*> m_hookUsers[Component::kFrameHookCount];
    uint64_t m_nextCreationIndex = 0;
    std::vector<Component*> m_pendingStart;
    std::vector<Component*> m_destroyedComponents;
    bool m_hasDestroyedObjects = false;
    bool m_tearingDown = false;
    uint64_t m_hierarchyRevision = 0;
};

}  // namespace engine
