#pragma once

#include <functional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "engine/resources/FieldBinding.h"

namespace framework {

// A data field of a component class C that keeps its state private: a template's
// value is read into V and handed to a setter, and copying a live component goes
// through the getter.
template <class C, class V>
class UiFieldBinding final : public engine::FieldBinding {
public:
    using Read = std::function<V(const engine::FieldScalar&)>;
    using Getter = std::function<V(const C&)>;
    using Setter = std::function<void(C&, const V&)>;

    UiFieldBinding(std::string name, engine::FieldKind kind, Read read, Getter get, Setter set,
                   engine::EnumTable enumTable = {})
        : FieldBinding(std::move(name), kind, false, std::move(enumTable)),
          m_read(std::move(read)),
          m_get(std::move(get)),
          m_set(std::move(set)) {}

    void SetValues(engine::Component& target, std::span<const engine::FieldScalar> values) const override {
        if (!values.empty()) m_set(static_cast<C&>(target), m_read(values.front()));
    }
    void SetTargets(engine::Component&, std::span<engine::Object* const>) const override {}
    std::vector<engine::Object*> Targets(const engine::Component&) const override { return {}; }
    bool Fits(const engine::Component&) const override { return false; }
    void CopyValue(const engine::Component& from, engine::Component& to) const override {
        m_set(static_cast<C&>(to), m_get(static_cast<const C&>(from)));
    }

private:
    Read m_read;
    Getter m_get;
    Setter m_set;
};

}  // namespace framework
