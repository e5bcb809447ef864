#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <utility>

#include "engine/resources/ComponentTypeBuilder.h"
#include "framework/templates/PropertyFieldBinding.h"

namespace framework {

// Adds setter-based fields to a component type as it is registered:
//   PropertyFields(registry.Register<Camera>("Camera"))
//       .Property("orthographicSize", &Camera::orthographicSize, &Camera::SetOrthographicSize);
// A refused registration (a duplicate name) takes no fields.
template <class C>
class PropertyFields final {
public:
    // The builder itself adds data members only; its type takes any binding.
    explicit PropertyFields(const engine::ComponentTypeBuilder<C>& builder)
        : m_type(const_cast<engine::ComponentType*>(builder.type())) {}

    // A value read by `get` and written by `set`, declared in C or one of its bases.
    template <class V, class Owner>
    PropertyFields& Property(std::string name, V (Owner::*get)() const, void (Owner::*set)(V),
                             engine::EnumTable enumTable = {}) {
        static_assert(std::is_base_of_v<Owner, C>, "the accessors must belong to the registered class");
        return Custom<V>(
            std::move(name), [set](C& target, const V& value) { (target.*set)(value); },
            [get, set](const C& from, C& to) { (to.*set)((from.*get)()); }, std::move(enumTable));
    }

    // A value that a template writes as V but the component holds otherwise (a sprite by name).
    template <class V>
    PropertyFields& Custom(std::string name, typename PropertyFieldBinding<C, V>::Setter set,
                           typename PropertyFieldBinding<C, V>::Copier copy,
                           engine::EnumTable enumTable = {}) {
        if (m_type) {
            m_type->AddField(std::make_unique<PropertyFieldBinding<C, V>>(
                std::move(name), std::move(set), std::move(copy), std::move(enumTable)));
        }
        return *this;
    }

private:
    engine::ComponentType* m_type;
};

}  // namespace framework
