/*
 * Places equipment in a fixed row of optional slots, where a slot's index is its identity. Add
 * reports which index it used and what it pushed out, and Remove empties a slot in place, so the
 * other pieces keep their indices.
 */
#include "game/ghosts/GhostEquipmentBar.h"

#include <algorithm>

namespace hushvale {

void GhostEquipmentBar::Resize(int slotCount) {
    // A negative count is taken as 0.
    m_slots.assign(static_cast<size_t>(std::max(0, slotCount)), std::nullopt);
}

void GhostEquipmentBar::Clear() {
    std::fill(m_slots.begin(), m_slots.end(), std::nullopt);
}

GhostEquipmentBar::Placement GhostEquipmentBar::Add(const GhostBufferObj& buff) {
    if (m_slots.empty()) return {};
    const auto empty = std::find(m_slots.begin(), m_slots.end(), std::nullopt);
    // Past this branch no slot is empty, which the level comparison relies on when it dereferences
    // both sides.
    if (empty != m_slots.end()) {
        *empty = buff;
        return {static_cast<int>(empty - m_slots.begin()), std::nullopt};
    }
    // min_element keeps the first of equal levels.
    const auto lowest = std::min_element(m_slots.begin(), m_slots.end(),
                                         [](const auto& a, const auto& b) { return a->level < b->level; });
    Placement placement{static_cast<int>(lowest - m_slots.begin()), *lowest};
    *lowest = buff;
    return placement;
}

std::optional<GhostBufferObj> GhostEquipmentBar::Remove(int slot) {
    if (slot < 0 || static_cast<size_t>(slot) >= m_slots.size()) return std::nullopt;
    std::optional<GhostBufferObj> removed = m_slots[static_cast<size_t>(slot)];
    m_slots[static_cast<size_t>(slot)].reset();
    return removed;
}

}  // namespace hushvale
