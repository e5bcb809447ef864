#pragma once

namespace engine {

class ComponentRegistry;
class GameObject;
class Scene;
class Template;
class Transform;

struct InstantiateDef {
    // Null: the copy becomes a root object.
    Transform* parent = nullptr;
    // Where cloning a live object looks its components up; null: ComponentRegistry::Shared().
    const ComponentRegistry* registry = nullptr;
};

// Makes objects from templates and copies of live objects. The whole tree is built
// (objects, components, every field, references resolved) while its root is held
// inactive, and only then activated as the original says: Awake and OnEnable run in
// hierarchy order and already see every reference set. The copy's root is named
// "<name>(Clone)".
class Instantiator final {
public:
    Instantiator() = delete;

    // Never null.
    static GameObject* Instantiate(const Template& source, Scene& scene, const InstantiateDef& def = {});
    // Copies a live object with its children, their registered components and fields.
    // References into the copied tree point at the copies; references elsewhere stay.
    // A component of an unregistered class is left out with a warning. Null for a
    // destroyed original.
    static GameObject* Clone(const GameObject& original, const InstantiateDef& def = {});
};

}  // namespace engine
