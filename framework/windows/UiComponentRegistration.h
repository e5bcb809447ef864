#pragma once

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>

#include "engine/render/Sprite.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/EnumTable.h"
#include "engine/resources/FieldTraits.h"
#include "engine/resources/SpriteRef.h"
#include "framework/windows/UiFieldBinding.h"
#include "framework/windows/UiReferenceBinding.h"

namespace framework {

// Registers a UI component class C with fields that go through its accessors; the
// engine's builder binds data members only, and the UI toolkit keeps its state
// private behind setters:
//     UiComponentRegistration<Canvas>(registry, "Canvas")
//         .Field("sortingOrder", &Canvas::sortingOrder, &Canvas::SetSortingOrder);
// A refused registration (a duplicate name) takes no fields.
template <class C>
class UiComponentRegistration final {
public:
    // Turns a template's sprite into the picture, or null.
    using SpriteResolver = std::function<engine::SpritePtr(const engine::SpriteRef&)>;

    UiComponentRegistration(engine::ComponentRegistry& registry, std::string name)
        // The registry owns the type and answers it read-only; adding fields to a type
        // just registered is what its own builder does.
        : m_type(const_cast<engine::ComponentType*>(registry.Register<C>(std::move(name)).type())) {}

    template <class V>
    UiComponentRegistration& FieldWith(std::string name, std::function<V(const C&)> get,
                                       std::function<void(C&, const V&)> set) {
        using Traits = engine::FieldTraits<V>;
        static_assert(Traits::kSupported && !Traits::kIsList && Traits::kKind != engine::FieldKind::Enum);
        return Add<V>(std::move(name), Traits::kKind, &Traits::FromScalar, std::move(get), std::move(set));
    }
    // An accessor pair such as &Canvas::sortingOrder, &Canvas::SetSortingOrder.
    template <class G, class B1, class S, class B2>
    UiComponentRegistration& Field(std::string name, G (B1::*get)() const, void (B2::*set)(S)) {
        using V = std::decay_t<G>;
        return FieldWith<V>(std::move(name), Getter<V>(get), Setter<V>(set));
    }
    // An enumeration by its member names.
    template <class E, class B1, class B2, class Names>
    UiComponentRegistration& Field(std::string name, E (B1::*get)() const, void (B2::*set)(E),
                                   const Names& names) {
        static_assert(std::is_enum_v<E>);
        return Add<E>(std::move(name), engine::FieldKind::Enum, &engine::FieldTraits<E>::FromScalar,
                      Getter<E>(get), Setter<E>(set), engine::EnumTable::From(names));
    }
    template <class G, class B1, class S, class B2>
    UiComponentRegistration& Sprite(std::string name, G (B1::*get)() const, void (B2::*set)(S),
                                    SpriteResolver resolve) {
        auto read = [resolve = std::move(resolve)](const engine::FieldScalar& value) {
            return resolve(std::get<engine::SpriteRef>(value));
        };
        return Add<engine::SpritePtr>(std::move(name), engine::FieldKind::Sprite, std::move(read),
                                      Getter<engine::SpritePtr>(get), Setter<engine::SpritePtr>(set));
    }
    template <class R>
    UiComponentRegistration& Reference(std::string name, std::function<R*(const C&)> get,
                                       std::function<void(C&, R*)> set) {
        if (m_type)
            m_type->AddField(
                std::make_unique<UiReferenceBinding<C, R>>(std::move(name), std::move(get), std::move(set)));
        return *this;
    }

private:
    template <class V, class G, class B>
    static std::function<V(const C&)> Getter(G (B::*get)() const) {
        static_assert(std::is_base_of_v<B, C>, "the accessor must belong to the registered class");
        return [get](const C& component) { return V((component.*get)()); };
    }
    template <class V, class S, class B>
    static std::function<void(C&, const V&)> Setter(void (B::*set)(S)) {
        static_assert(std::is_base_of_v<B, C>, "the accessor must belong to the registered class");
        return [set](C& component, const V& value) { (component.*set)(value); };
    }
    template <class V>
    UiComponentRegistration& Add(std::string name, engine::FieldKind kind,
                                 typename UiFieldBinding<C, V>::Read read, std::function<V(const C&)> get,
                                 std::function<void(C&, const V&)> set, engine::EnumTable names = {}) {
        if (m_type) {
            m_type->AddField(std::make_unique<UiFieldBinding<C, V>>(
                std::move(name), kind, std::move(read), std::move(get), std::move(set), std::move(names)));
        }
        return *this;
    }

    engine::ComponentType* m_type;
};

}  // namespace framework
