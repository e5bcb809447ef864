/*
 * Maps a member type, at compile time, to a FieldKind and the conversions that fill it. Data types
 * offer FromScalar, which reads a FieldScalar variant; handles offer FromTarget, Target and Fits,
 * which work with live objects. ComponentTypeBuilder tests kSupported and kKind in static
 * assertions, and a list inherits the traits of its element.
 */
#pragma once

#include <string>
#include <type_traits>
#include <variant>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/resources/AssetRef.h"
#include "engine/resources/FieldKind.h"
#include "engine/resources/FieldValue.h"

namespace engine {

// Which C++ member types a component may register as serialized fields, and how a
// template value becomes one. Anything else fails to compile at registration.
template <class M, class = void>
struct FieldTraits {
    // Gives the builder's assertion something to test for a type that no specialisation matches.
    static constexpr bool kSupported = false;
};

// M must be an alternative of FieldScalar. std::get throws std::bad_variant_access when the value
// holds another one, so a value must already have the field's type: an int is not converted for a
// float field.
template <class M, FieldKind K>
struct VariantFieldTraits {
    static constexpr bool kSupported = true;
    static constexpr bool kIsList = false;
    static constexpr FieldKind kKind = K;
    static M FromScalar(const FieldScalar& value) { return std::get<M>(value); }
};

template <>
struct FieldTraits<int> : VariantFieldTraits<int, FieldKind::Int> {};
template <>
struct FieldTraits<float> : VariantFieldTraits<float, FieldKind::Float> {};
template <>
struct FieldTraits<bool> : VariantFieldTraits<bool, FieldKind::Bool> {};
template <>
struct FieldTraits<std::string> : VariantFieldTraits<std::string, FieldKind::String> {};
template <>
struct FieldTraits<Vector2> : VariantFieldTraits<Vector2, FieldKind::Vector2> {};
template <>
struct FieldTraits<Vector3> : VariantFieldTraits<Vector3, FieldKind::Vector3> {};
template <>
struct FieldTraits<Color> : VariantFieldTraits<Color, FieldKind::Color> {};
template <>
struct FieldTraits<SpriteRef> : VariantFieldTraits<SpriteRef, FieldKind::Sprite> {};

template <class E>
struct FieldTraits<E, std::enable_if_t<std::is_enum_v<E>>> {
    static constexpr bool kSupported = true;
    static constexpr bool kIsList = false;
    static constexpr FieldKind kKind = FieldKind::Enum;
    // Enumerations travel as int, the type in which EnumTable keeps member values.
    static E FromScalar(const FieldScalar& value) { return static_cast<E>(std::get<int>(value)); }
};

template <class T>
struct FieldTraits<AssetRef<T>> {
    static constexpr bool kSupported = true;
    static constexpr bool kIsList = false;
    static constexpr FieldKind kKind = FieldKind::Asset;
    // A path uses the same string alternative as a String field, so only kKind tells the two
    // apart.
    static AssetRef<T> FromScalar(const FieldScalar& value) { return {std::get<std::string>(value)}; }
};

template <>
struct FieldTraits<Handle<GameObject>> {
    static constexpr bool kSupported = true;
    static constexpr bool kIsList = false;
    static constexpr FieldKind kKind = FieldKind::Object;
    // dynamic_cast turns a null target, or one of another class, into a null pointer.
    static Handle<GameObject> FromTarget(Object* target) { return dynamic_cast<GameObject*>(target); }
    static Object* Target(const Handle<GameObject>& handle) { return handle.Get(); }
    static bool Fits(const Component&) { return false; }
};

template <class C>
struct FieldTraits<Handle<C>, std::enable_if_t<std::is_base_of_v<Component, C>>> {
    static constexpr bool kSupported = true;
    static constexpr bool kIsList = false;
    static constexpr FieldKind kKind = FieldKind::Component;
    static Handle<C> FromTarget(Object* target) { return dynamic_cast<C*>(target); }
    static Object* Target(const Handle<C>& handle) { return handle.Get(); }
    static bool Fits(const Component& component) {
        // The argument is already a Component, so a Handle<Component> accepts it without a cast.
        if constexpr (std::is_same_v<C, Component>) {
            return true;
        } else {
            return dynamic_cast<const C*>(&component) != nullptr;
        }
    }
};

// Lists of any of the above (not lists of lists).
template <class M>
struct FieldTraits<std::vector<M>, std::enable_if_t<FieldTraits<M>::kSupported && !FieldTraits<M>::kIsList>>
    : FieldTraits<M> {
    // Hides the inherited false, while kKind and the conversions still describe one element:
    // std::vector<int> has kind Int and kIsList true. The flag also keeps a vector of vectors from
    // matching here, which leaves it unsupported.
    static constexpr bool kIsList = true;
};

}  // namespace engine
