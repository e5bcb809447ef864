/*
 * Adapts a reference that a component exposes through a getter and setter to the engine's generic
 * field interface. The engine deals in base components and target lists; the binding casts those
 * to C and R and passes the pointer on, storing nothing but the two accessors.
 */
#pragma once

#include <functional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/resources/FieldBinding.h"

namespace framework {

// A reference from a component of class C to a component R of the same template,
// read and written through C's accessors.
template <class C, class R>
class UiReferenceBinding final : public engine::FieldBinding {
public:
    using Getter = std::function<R*(const C&)>;
    using Setter = std::function<void(C&, R*)>;

    UiReferenceBinding(std::string name, Getter get, Setter set)
        : FieldBinding(std::move(name), engine::FieldKind::Component, false, {}),
          m_get(std::move(get)),
          m_set(std::move(set)) {}

    // Scalars are ignored, since a reference arrives through SetTargets.
    void SetValues(engine::Component&, std::span<const engine::FieldScalar>) const override {}
    void SetTargets(engine::Component& target, std::span<engine::Object* const> targets) const override {
        // An empty list leaves the field as it was, while a first target that is null or not an R
        // stores null.
        if (!targets.empty()) m_set(static_cast<C&>(target), dynamic_cast<R*>(targets.front()));
    }
    std::vector<engine::Object*> Targets(const engine::Component& source) const override {
        // The list has one element even when the getter returns null.
        return {m_get(static_cast<const C&>(source))};
    }
    bool Fits(const engine::Component& component) const override {
        return dynamic_cast<const R*>(&component) != nullptr;
    }
    void CopyValue(const engine::Component& from, engine::Component& to) const override {
        m_set(static_cast<C&>(to), m_get(static_cast<const C&>(from)));
    }

private:
    Getter m_get;
    Setter m_set;
};

}  // namespace framework
