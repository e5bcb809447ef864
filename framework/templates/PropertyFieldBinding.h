#pragma once

#include <functional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "engine/resources/FieldBinding.h"
#include "engine/resources/FieldTraits.h"

namespace framework {

// A serialized data field reached through a component's setter rather than a data member,
// for components that keep their state private. V is the type a template writes; `set`
// receives it, and `copy` carries the value when a live component is cloned.
template <class C, class V>
class PropertyFieldBinding final : public engine::FieldBinding {
    using Traits = engine::FieldTraits<V>;
    static_assert(Traits::kSupported && !Traits::kIsList && !engine::IsReferenceKind(Traits::kKind),
                  "a property carries one data value");

public:
    using Setter = std::function<void(C&, const V&)>;
    using Copier = std::function<void(const C&, C&)>;

    PropertyFieldBinding(std::string name, Setter set, Copier copy, engine::EnumTable enumTable = {})
        : FieldBinding(std::move(name), Traits::kKind, false, std::move(enumTable)),
          m_set(std::move(set)),
          m_copy(std::move(copy)) {}

    void SetValues(engine::Component& target, std::span<const engine::FieldScalar> values) const override {
        if (!values.empty()) m_set(static_cast<C&>(target), Traits::FromScalar(values.front()));
    }
    void SetTargets(engine::Component&, std::span<engine::Object* const>) const override {}
    std::vector<engine::Object*> Targets(const engine::Component&) const override { return {}; }
    bool Fits(const engine::Component&) const override { return false; }
    void CopyValue(const engine::Component& from, engine::Component& to) const override {
        m_copy(static_cast<const C&>(from), static_cast<C&>(to));
    }

private:
    Setter m_set;
    Copier m_copy;
};

}  // namespace framework
