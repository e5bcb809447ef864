/*
 * Hands out slots of a shared table and takes them back, reusing the last freed slot first. The
 * generation rises at release, so a reused slot no longer matches ids given out before.
 */
#include "engine/core/ObjectRegistry.h"

namespace engine {

ObjectId ObjectRegistry::Register(Object* object) {
    uint32_t index;
    if (!s_freeSlots.empty()) {
        index = s_freeSlots.back();
        s_freeSlots.pop_back();
    } else {
        index = static_cast<uint32_t>(s_slots.size());
        s_slots.emplace_back();
    }
    s_slots[index].object = object;
    return {index, s_slots[index].generation};
}

void ObjectRegistry::Release(ObjectId id) {
    // A repeated release of one id ends here, so its slot is not listed as free twice.
    if (id.IsNull() || id.index >= s_slots.size() || s_slots[id.index].generation != id.generation) return;
    Slot& slot = s_slots[id.index];
    slot.object = nullptr;
    // Skip 0 on wrap-around: it means null.
    if (++slot.generation == 0) slot.generation = 1;
    s_freeSlots.push_back(id.index);
    ++s_releaseCount;
}

size_t ObjectRegistry::LiveCount() { return s_slots.size() - s_freeSlots.size(); }

}  // namespace engine
