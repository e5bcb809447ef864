#pragma once

#include <optional>
#include <vector>

#include "game/ghosts/GhostBufferObj.h"

namespace hushvale {

// The ghost's equipment slots in order. A new piece takes the first empty slot; with none
// empty it replaces the piece of the lowest level (the first of equal levels).
class GhostEquipmentBar final {
public:
    struct Placement {
        int slot = -1;                          // -1: the bar has no slots
        std::optional<GhostBufferObj> replaced;  // what it pushed out of a full bar
    };

    explicit GhostEquipmentBar(int slotCount = 0) { Resize(slotCount); }

    // Empties the bar too.
    void Resize(int slotCount);
    void Clear();
    Placement Add(const GhostBufferObj& buff);
    // What the slot held; none for an empty or unknown slot.
    std::optional<GhostBufferObj> Remove(int slot);

    const std::vector<std::optional<GhostBufferObj>>& Slots() const { return m_slots; }

private:
    std::vector<std::optional<GhostBufferObj>> m_slots;
};

}  // namespace hushvale
