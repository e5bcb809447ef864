/*
 * Keeps component types under two indexes: by name, and by C++ class for live components. Add
 * makes its checks before it changes anything, so a refused registration leaves all the containers
 * as they were and returns null, which makes the builder ignore the fields that follow.
 */
#include "engine/resources/ComponentRegistry.h"

#include "engine/core/Component.h"
#include "engine/core/Log.h"

namespace engine {

ComponentRegistry::ComponentRegistry() = default;
ComponentRegistry::~ComponentRegistry() = default;

ComponentRegistry& ComponentRegistry::Shared() {
    static ComponentRegistry registry;
    return registry;
}

ComponentType* ComponentRegistry::Add(std::string name, std::type_index type,
                                      ComponentType::Factory factory) {
    if (name.empty()) {
        Log::Error("ComponentRegistry: a component needs a name");
        return nullptr;
    }
    if (m_byName.contains(name)) {
        Log::Error("ComponentRegistry: a component named '" + name + "' is already registered");
        return nullptr;
    }
    if (auto existing = m_byClass.find(type); existing != m_byClass.end()) {
        Log::Error("ComponentRegistry: '" + name + "' is already registered as '" + existing->second->name() +
                   "'");
        return nullptr;
    }
    // Each type has its own allocation, so the raw pointers in both maps and in builders stay
    // valid while m_types grows. The name is copied here because the next line moves it.
    auto& added = m_types.emplace_back(std::make_unique<ComponentType>(name, type, factory));
    m_byName.emplace(std::move(name), added.get());
    m_byClass.emplace(type, added.get());
    return added.get();
}

const ComponentType* ComponentRegistry::Find(std::string_view name) const {
    auto it = m_byName.find(name);
    return it == m_byName.end() ? nullptr : it->second;
}

const ComponentType* ComponentRegistry::Find(std::type_index type) const {
    auto it = m_byClass.find(type);
    return it == m_byClass.end() ? nullptr : it->second;
}

const ComponentType* ComponentRegistry::TypeOf(const Component& component) const {
    // typeid of a polymorphic reference gives the run-time class, so an unregistered subclass
    // yields null.
    return Find(std::type_index(typeid(component)));
}

}  // namespace engine
