/*
 * Gives access to one data member of a component through a pointer to member, so code that knows
 * only FieldBinding can fill, read and copy it. FieldTraits of the member type settles at compile
 * time whether the field is a list and whether it holds references. Calls meant for the other sort
 * of field do nothing or answer empty. The component passed in must really be a C, because the
 * casts are unchecked.
 */
#pragma once

#include <utility>

#include "engine/resources/FieldBinding.h"
#include "engine/resources/FieldTraits.h"

namespace engine {

// A field that is a data member M of component class C.
template <class C, class M>
class MemberFieldBinding final : public FieldBinding {
    using Traits = FieldTraits<M>;
    static constexpr bool kReference = IsReferenceKind(Traits::kKind);

public:
    MemberFieldBinding(std::string name, M C::*member, EnumTable enumTable = {})
        : FieldBinding(std::move(name), Traits::kKind, Traits::kIsList, std::move(enumTable)),
          m_member(member) {}

    void SetValues(Component& target, std::span<const FieldScalar> values) const override {
        // The branch is discarded at compile time for reference fields, so their traits need no
        // FromScalar.
        if constexpr (!kReference) {
            Assign(Field(target), values, [](const FieldScalar& v) { return Traits::FromScalar(v); });
        }
    }
    void SetTargets(Component& target, std::span<Object* const> targets) const override {
        if constexpr (kReference) {
            Assign(Field(target), targets, [](Object* t) { return Traits::FromTarget(t); });
        }
    }
    std::vector<Object*> Targets(const Component& source) const override {
        std::vector<Object*> targets;
        if constexpr (kReference) {
            const M& field = static_cast<const C&>(source).*m_member;
            if constexpr (Traits::kIsList) {
                for (const auto& handle : field) targets.push_back(Traits::Target(handle));
            } else {
                targets.push_back(Traits::Target(field));
            }
        }
        return targets;
    }
    bool Fits(const Component& component) const override {
        if constexpr (kReference) {
            return Traits::Fits(component);
        } else {
            return false;
        }
    }
    void CopyValue(const Component& from, Component& to) const override {
        // Copies the member as it is, so a reference would still point at the original's target;
        // CloneBuild uses this for data fields only.
        Field(to) = static_cast<const C&>(from).*m_member;
    }

private:
    M& Field(Component& component) const { return static_cast<C&>(component).*m_member; }

    template <class Item, class Convert>
    static void Assign(M& field, std::span<Item> items, Convert convert) {
        // A list is replaced as a whole, and no items empties it. A single field takes the first
        // item, ignores the rest and keeps its old value when there are none.
        if constexpr (Traits::kIsList) {
            field.clear();
            for (const auto& item : items) field.push_back(convert(item));
        } else if (!items.empty()) {
            field = convert(items.front());
        }
    }

    M C::*m_member;
};

}  // namespace engine
