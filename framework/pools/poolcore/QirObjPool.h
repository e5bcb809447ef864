#pragma once

#include <functional>
#include <type_traits>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "framework/pools/ClonePool.h"
#include "framework/pools/QirPoolObj.h"

namespace framework::poolcore {

// Pools components implementing QirPoolObj: the clone's T on its root is the item. An
// item is told OnSpawn before its object is activated and OnUnspawn before it is put
// back, where it waits inactive under the idle parent with its local position 0, no
// rotation and the template's scale.
template <class T>
class QirObjPool final : public ClonePool {
    static_assert(std::is_base_of_v<QirPoolObj, T>, "a core pool holds QirPoolObj items");

public:
    explicit QirObjPool(const PoolDef& def) : ClonePool(def) {}

    // Null when none is idle and the pool may not grow (no increase count, or full).
    T* Pop() {
        const std::optional<Item> item = PopItem();
        return item ? ItemOf(*item) : nullptr;
    }
    // Only an item of this pool that is in use is taken back; false otherwise.
    bool Push(T* obj) {
        const auto* component = dynamic_cast<const engine::Component*>(obj);
        return component && PushItem(component->Id());
    }
    // Takes back every item in use, last first.
    void PushAll(const std::function<void(T&)>& onBeforePush = {}) {
        PushAllItems([&onBeforePush](const Item& item) {
            if (onBeforePush) onBeforePush(*ItemOf(item));
        });
    }

    // Must not put items back or take them out.
    void ForEachInUse(const std::function<void(T&)>& visit) const {
        ForEachInUseItem([&visit](const Item& item) { visit(*ItemOf(item)); });
    }

private:
    static T* ItemOf(const Item& item) { return dynamic_cast<T*>(item.component.Get()); }

    bool Adopt(engine::GameObject& clone, Item& item) const override {
        auto* component = dynamic_cast<engine::Component*>(clone.GetComponent<T>());
        if (!component) {
            engine::Log::Error("QirObjPool : Alloc() : the clone '" + clone.name() + "' has no pool object");
            return false;
        }
        item.component = component;
        return true;
    }
    void Spawn(const Item& item) override {
        T* obj = ItemOf(item);
        obj->OnSpawn();
        if (item.IsAlive()) obj->AttachedObject().SetActive(true);
    }
    void Park(const Item& item) override {
        ItemOf(item)->OnUnspawn();
        if (item.IsAlive()) item.object->SetActive(false);
        // Hooks may have destroyed it; a destroyed object must keep its parent.
        if (!item.IsAlive()) return;
        engine::Transform& placed = item.object->transform();
        placed.SetParent(idleTransform(), false);
        placed.SetLocalPosition(engine::Vector3::Zero());
        placed.SetLocalEulerAngles(engine::Vector3::Zero());
        placed.SetLocalScale(source().localScale());
    }
};

}  // namespace framework::poolcore
