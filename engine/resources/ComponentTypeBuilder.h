#pragma once

#include <memory>
#include <string>
#include <type_traits>

#include "engine/resources/ComponentType.h"
#include "engine/resources/EnumTable.h"
#include "engine/resources/MemberFieldBinding.h"

namespace engine {

// Adds the serialized fields of a component class C as it is registered:
//   registry.Register<Door>("Door").Field("hp", &Door::m_hp).Field("dir", &Door::m_dir, kDoorDirNames);
// A refused registration (a duplicate name) takes no fields.
template <class C>
class ComponentTypeBuilder final {
public:
    explicit ComponentTypeBuilder(ComponentType* type) : m_type(type) {}

    // False when the registration was refused.
    bool accepted() const { return m_type != nullptr; }
    const ComponentType* type() const { return m_type; }

    // A field declared in C or in one of its bases.
    template <class M, class Owner>
    ComponentTypeBuilder& Field(std::string name, M Owner::*member) {
        static_assert(std::is_base_of_v<Owner, C>, "the member must belong to the registered class");
        static_assert(FieldTraits<M>::kSupported, "this member type cannot be a serialized field");
        static_assert(FieldTraits<M>::kKind != FieldKind::Enum,
                      "an enumeration field needs its member names");
        Add(std::make_unique<MemberFieldBinding<C, M>>(std::move(name), static_cast<M C::*>(member)));
        return *this;
    }
    // An enumeration field (or a list of them) with its member names: an EnumTable, or a
    // range of entries with `name` and `value` such as EnumMember<E>.
    template <class M, class Owner, class Names>
    ComponentTypeBuilder& Field(std::string name, M Owner::*member, const Names& names) {
        static_assert(std::is_base_of_v<Owner, C>, "the member must belong to the registered class");
        static_assert(FieldTraits<M>::kSupported && FieldTraits<M>::kKind == FieldKind::Enum,
                      "member names belong to enumeration fields");
        EnumTable table;
        if constexpr (std::is_same_v<Names, EnumTable>) {
            table = names;
        } else {
            table = EnumTable::From(names);
        }
        Add(std::make_unique<MemberFieldBinding<C, M>>(std::move(name), static_cast<M C::*>(member),
                                                       std::move(table)));
        return *this;
    }

private:
    void Add(std::unique_ptr<FieldBinding> field) {
        if (m_type) m_type->AddField(std::move(field));
    }

    ComponentType* m_type;
};

}  // namespace engine
