#include "engine/core/ObjectRegistry.h"

namespace engine {

std::vector<ObjectRegistry::Slot>& ObjectRegistry::Slots() {
    static std::vector<Slot> slots;
    return slots;
}

std::vector<uint32_t>& ObjectRegistry::FreeSlots() {
    static std::vector<uint32_t> free;
    return free;
}

ObjectId ObjectRegistry::Register(Object* object) {
    std::vector<Slot>& slots = Slots();
    std::vector<uint32_t>& free = FreeSlots();
    uint32_t index;
    if (!free.empty()) {
        index = free.back();
        free.pop_back();
    } else {
        index = static_cast<uint32_t>(slots.size());
        slots.emplace_back();
    }
    slots[index].object = object;
    return {index, slots[index].generation};
}

void ObjectRegistry::Release(ObjectId id) {
    std::vector<Slot>& slots = Slots();
    if (id.IsNull() || id.index >= slots.size() || slots[id.index].generation != id.generation) return;
    Slot& slot = slots[id.index];
    slot.object = nullptr;
    // Skip 0 on wrap-around: it means null.
    if (++slot.generation == 0) slot.generation = 1;
    FreeSlots().push_back(id.index);
    ++s_releaseCount;
}

Object* ObjectRegistry::Resolve(ObjectId id) {
    const std::vector<Slot>& slots = Slots();
    if (id.IsNull() || id.index >= slots.size()) return nullptr;
    const Slot& slot = slots[id.index];
    return slot.generation == id.generation ? slot.object : nullptr;
}

size_t ObjectRegistry::LiveCount() { return Slots().size() - FreeSlots().size(); }

}  // namespace engine
