#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/resources/ComponentType.h"
#include "engine/resources/ComponentTypeBuilder.h"

namespace engine {

class Component;

// The component classes that templates may name, each registered once under its
// name with its serialized fields. A second registration of a name, or of a class,
// is refused with a log line. Registration happens at start-up, on the main thread.
class ComponentRegistry final {
public:
    ComponentRegistry();
    ~ComponentRegistry();
    ComponentRegistry(const ComponentRegistry&) = delete;
    ComponentRegistry& operator=(const ComponentRegistry&) = delete;

    // The process-wide registry the game registers into.
    static ComponentRegistry& Shared();

    template <class C>
    ComponentTypeBuilder<C> Register(std::string name) {
        static_assert(std::is_base_of_v<Component, C>, "only components can be registered");
        static_assert(std::is_default_constructible_v<C>, "a template creates components with no arguments");
        return ComponentTypeBuilder<C>(Add(std::move(name), typeid(C), &CreateComponent<C>));
    }

    const ComponentType* Find(std::string_view name) const;
    const ComponentType* Find(std::type_index type) const;
    // The registration of the component's own class (not of a base).
    const ComponentType* TypeOf(const Component& component) const;
    size_t size() const { return m_types.size(); }

private:
    template <class C>
    static std::unique_ptr<Component> CreateComponent() {
        return std::make_unique<C>();
    }
    ComponentType* Add(std::string name, std::type_index type, ComponentType::Factory factory);

    std::vector<std::unique_ptr<ComponentType>> m_types;
    std::map<std::string, ComponentType*, std::less<>> m_byName;
    std::unordered_map<std::type_index, ComponentType*> m_byClass;
};

}  // namespace engine
