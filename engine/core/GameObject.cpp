/*
 * Changes an object's own active flag and takes ownership of components, reporting both to the
 * scene.
 */
#include "engine/core/GameObject.h"

#include "engine/core/Component.h"
#include "engine/core/Scene.h"

namespace engine {

GameObject::GameObject(Scene& scene, std::string name)
    : m_scene(scene), m_name(std::move(name)), m_transform(*this) {}

// Defined here because destroying the components needs the complete Component type.
GameObject::~GameObject() = default;

void GameObject::SetActive(bool active) {
    if (m_activeSelf == active || IsDestroyed()) return;
    m_activeSelf = active;
    const Transform* parent = m_transform.parent();
    // A root counts as having an active parent.
    m_scene.RefreshActive(*this, parent ? parent->gameObject().activeInHierarchy() : true);
}

Component* GameObject::AddComponent(std::unique_ptr<Component> component) {
    Component* raw = component.get();
    Attach(std::move(component));
    return raw;
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    Component& ref = *component;
    ref.m_gameObject = this;
    m_components.push_back(std::move(component));
    // Each component counts as a taker until its first unhandled stay.
    ++m_triggerStayTakers;
    m_scene.OnComponentAttached(ref);
}

// Out of line: the header only forward-declares Component.
bool GameObject::IsGone(const Component& component) { return component.IsDestroyed(); }

}  // namespace engine
