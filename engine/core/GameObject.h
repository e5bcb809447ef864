#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace engine {

class Component;
class Scene;

// A node of the scene: a name, an active flag, a layer, a Transform and components.
// The scene owns it; refer to it through Handle<GameObject>.
class GameObject final : public Object {
public:
    GameObject(Scene& scene, std::string name);
    ~GameObject() override;

    const std::string& name() const { return m_name; }
    void SetName(std::string name) { m_name = std::move(name); }
    int layer() const { return m_layer; }
    void SetLayer(int layer) { m_layer = layer; }
    bool activeSelf() const { return m_activeSelf; }
    bool activeInHierarchy() const { return m_activeInHierarchy && !IsDestroyed(); }
    // True from the moment Destroy is called, also while its destroy hooks run.
    bool IsBeingDestroyed() const { return m_beingDestroyed || IsDestroyed(); }
    void SetActive(bool active);

    Transform& transform() { return m_transform; }
    const Transform& transform() const { return m_transform; }
    Scene& scene() const { return m_scene; }

    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = component.get();
        Attach(std::move(component));
        return raw;
    }
    // For a component whose concrete type is known only at run time; ownership passes to this
    // object, and the returned pointer is borrowed.
    Component* AddComponent(std::unique_ptr<Component> component);

    template <class T>
    T* GetComponent() const {
        for (const auto& c : m_components) {
            if (auto* typed = dynamic_cast<T*>(c.get()); typed && !IsGone(*c)) return typed;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        for (const auto& c : m_components) {
            if (auto* typed = dynamic_cast<T*>(c.get()); typed && !IsGone(*c)) found.push_back(typed);
        }
        return found;
    }
    // Depth first, this object first; inactive objects only when asked.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy()) return nullptr;
        if (T* own = GetComponent<T>()) return own;
        for (Transform* child : m_transform.children()) {
            if (T* found = child->gameObject().GetComponentInChildren<T>(includeInactive)) return found;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> found;
        CollectInChildren(found, includeInactive);
        return found;
    }
    template <class T>
    T* GetComponentInParent() const {
        for (const Transform* t = &m_transform; t; t = t->parent()) {
            if (T* found = t->gameObject().GetComponent<T>()) return found;
        }
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return m_components; }
    // Whether a component may still handle trigger stays: those of an object with none need
    // not be sent.
    bool takesTriggerStays() const { return m_triggerStayTakers > 0; }

private:
    friend class Component;
    friend class Scene;

    void Attach(std::unique_ptr<Component> component);
    // Defined in the .cpp, where Component is a complete type, so the templates here need not call
    // into it themselves.
    static bool IsGone(const Component& component);
    template <class T>
    void CollectInChildren(std::vector<T*>& found, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy()) return;
        for (T* c : GetComponents<T>()) found.push_back(c);
        for (Transform* child : m_transform.children()) child->gameObject().CollectInChildren(found, includeInactive);
    }

    Scene& m_scene;
    std::string m_name;
    int m_layer = 0;
    bool m_activeSelf = true;
    bool m_activeInHierarchy = true;
    bool m_keepAcrossLoads = false;
    bool m_beingDestroyed = false;  // its destroy hooks are running
    Transform m_transform;
    std::vector<std::unique_ptr<Component>> m_components;
    int m_triggerStayTakers = 0;  // components not (yet) known to ignore trigger stays
};

}  // namespace engine
