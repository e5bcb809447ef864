/*
 * Hands out tween slots and takes them back in two steps. Release makes the id stale at once and
 * queues the slot. Recycle, run when no hold is open, wipes the queued records and refills the
 * free list that Allocate draws on before it grows the pool.
 */
#include "engine/tween/TweenPool.h"

namespace engine {

TweenId TweenPool::Allocate() {
    uint32_t index;
    if (!m_free.empty()) {
        index = m_free.back();
        m_free.pop_back();
    } else {
        index = SlotCount();
        m_records.push_back(std::make_unique<TweenRecord>());
    }
    m_records[index]->inUse = true;
    ++m_live;
    return IdAt(index);
}

void TweenPool::Release(TweenId id) {
    TweenRecord* record = Find(id);
    if (!record)
        return;
    record->inUse = false;
    // Skip 0 on wrap-around: it means null.
    if (++record->generation == 0)
        record->generation = 1;
    --m_live;
    m_released.push_back(id.index);
    if (m_holdDepth == 0)
        Recycle();
}

void TweenPool::EndHold() {
    if (--m_holdDepth == 0)
        Recycle();
}

void TweenPool::Recycle() {
    // Clearing a record destroys its callbacks, whose captures may release more slots.
    ++m_holdDepth;
    // Indexed, with size() read again each round: a release made while clearing appends here and
    // is handled in this same pass.
    for (size_t i = 0; i < m_released.size(); ++i) {
        const uint32_t index = m_released[i];
        TweenRecord& record = *m_records[index];
        const uint32_t generation = record.generation;
        record = TweenRecord{};
        record.generation = generation;
        // Freed only after the wipe, so an Allocate made during it cannot get this slot.
        m_free.push_back(index);
    }
    m_released.clear();
    --m_holdDepth;
}

}  // namespace engine
