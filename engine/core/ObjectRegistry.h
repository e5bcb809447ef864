#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/core/ObjectId.h"

namespace engine {

class Object;

// The slot table behind every Handle. Process-wide, so a handle never points into
// a table that is gone; main thread only. A slot's generation rises when it is
// released, so stale handles resolve to null.
class ObjectRegistry final {
public:
    static ObjectId Register(Object* object);
    static void Release(ObjectId id);
    // Inline: every handle's Get() asks it.
    static Object* Resolve(ObjectId id) {
        if (id.IsNull() || id.index >= s_slots.size()) return nullptr;
        const Slot& slot = s_slots[id.index];
        return slot.generation == id.generation ? slot.object : nullptr;
    }
    static size_t LiveCount();
    // How many objects were ever released: while it stands still, every id that
    // resolved still does.
    static uint64_t ReleaseCount() { return s_releaseCount; }

private:
    struct Slot {
        Object* object = nullptr;
        uint32_t generation = 1;
    };
    // Constant-initialised, so they stand before any object registers and after every
    // other static goes.
    static inline std::vector<Slot> s_slots;
    static inline std::vector<uint32_t> s_freeSlots;
    static inline uint64_t s_releaseCount = 0;
};

}  // namespace engine
