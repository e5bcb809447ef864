#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

namespace hushvale {

// Shows or hides a part of a prefab; a part the prefab lacks is left alone.
inline void SetShown(engine::GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

inline void SetShown(const engine::Handle<engine::GameObject>& object, bool shown) {
    SetShown(object.Get(), shown);
}

// A component's part: its whole object.
template <class C>
void SetShown(const engine::Handle<C>& component, bool shown) {
    if (C* found = component.Get()) found->gameObject().SetActive(shown);
}

}  // namespace hushvale
