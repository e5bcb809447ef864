/*
 * Pools clones by their object id. Adopt accepts each clone and leaves item.component null, so
 * Item::Key falls back to the id that Push hands to PushItem.
 */
#include "framework/pools/ObjectPool.h"

namespace framework {

engine::GameObject* ObjectPool::Pop() {
    const std::optional<Item> item = PopItem();
    return item ? item->object.Get() : nullptr;
}

bool ObjectPool::Push(engine::GameObject* obj) {
    return obj && PushItem(obj->Id());
}

void ObjectPool::PushAll(const std::function<void(engine::GameObject&)>& onBeforePush) {
    PushAllItems([&onBeforePush](const Item& item) {
        if (onBeforePush) onBeforePush(*item.object);
    });
}

bool ObjectPool::Adopt(engine::GameObject&, Item&) const {
    return true;
}

void ObjectPool::Spawn(const Item& item) {
    item.object->SetActive(true);
}

void ObjectPool::Park(const Item& item) {
    // Deactivated before the move, so its hooks still run under the parent it had in use.
    item.object->SetActive(false);
    // Deactivation hooks may have destroyed it; a destroyed object must keep its parent.
    if (item.IsAlive()) item.object->transform().SetParent(idleTransform());
}

}  // namespace framework
