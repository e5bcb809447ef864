#pragma once

#include <string_view>

namespace engine {

// What a serialized component field holds. A field of any kind may also be a list.
enum class FieldKind {
    Int,
    Float,
    Bool,
    String,
    Vector2,
    Vector3,
    Color,
    Enum,       // stored by member name
    Sprite,     // SpriteRef
    Asset,      // AssetRef<T>: a resource path
    Object,     // Handle<GameObject> inside the same template
    Component,  // Handle<C> inside the same template
};

constexpr bool IsReferenceKind(FieldKind kind) {
    return kind == FieldKind::Object || kind == FieldKind::Component;
}

}  // namespace engine
