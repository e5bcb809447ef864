#pragma once

#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace framework {

// Scene-tree operations the UI code shares. Every operation takes a null target
// quietly and answers none.
class Qir_UIHelper final {
public:
    Qir_UIHelper() = delete;

    template <class T>
    static T* GetOrAddComponent(engine::GameObject* object) {
        if (!object) return nullptr;
        if (T* existing = object->GetComponent<T>()) return existing;
        return object->AddComponent<T>();
    }

    // The transform of the root canvas above (or on) the target.
    static engine::Transform* FindUIRoot(engine::Transform* target);
    // A direct child of that name first, else the first match depth first, in child order.
    static engine::Transform* FindDeepChild(engine::Transform* target, std::string_view childName);
    template <class T>
    static T* FindDeepChild(engine::Transform* target, std::string_view childName) {
        engine::Transform* child = FindDeepChild(target, childName);
        return child ? child->gameObject().GetComponent<T>() : nullptr;
    }

    // The target and every descendant.
    static void SetLayer(engine::Transform* target, int layer);
    // By the engine's layer names; an empty or unknown name changes nothing (an unknown
    // one is logged).
    static void SetLayer(engine::Transform* target, std::string_view layerName);
};

}  // namespace framework
