/*
 * Maps each target to the slots its tweens were given, without being told when a tween ends. Holds
 * therefore checks each entry against the pool, both when TopLevelOf reads and when Add prunes.
 * Add cleans the list it touches, and now and then sweeps the whole map.
 */
#include "engine/tween/TweenTargetIndex.h"

#include <algorithm>
#include <iterator>

namespace engine {
namespace {

// Targets kept beyond the live tweens' count before the gone ones are swept out.
constexpr size_t kSweepSlack = 64;

}  // namespace

void TweenTargetIndex::Add(ObjectId target, uint32_t slot, const TweenPool& pool) {
    if (target.IsNull())
        return;
    // With 10 live tweens the sweep runs once more than 84 targets are kept, so its cost is spread
    // over many adds.
    if (m_slotsByTarget.size() > 2 * pool.LiveCount() + kSweepSlack)
        PruneTargets(pool);
    Slots& slots = m_slotsByTarget[target.Packed()];
    Prune(slots, target, pool);
    // A slot reused for the same target passes Prune and is still listed; a second entry would
    // make TopLevelOf return it twice.
    if (std::find(slots.begin(), slots.end(), slot) == slots.end())
        slots.push_back(slot);
}

std::vector<uint32_t> TweenTargetIndex::TopLevelOf(ObjectId target, const TweenPool& pool) const {
    std::vector<uint32_t> found;
    const auto entry = m_slotsByTarget.find(target.Packed());
    if (entry == m_slotsByTarget.end())
        return found;
    for (const uint32_t slot : entry->second) {
        if (Holds(pool, slot, target) && pool.At(slot).IsTopLevel())
            found.push_back(slot);
    }
    std::sort(found.begin(), found.end());
    return found;
}

bool TweenTargetIndex::Holds(const TweenPool& pool, uint32_t slot, ObjectId target) {
    const TweenRecord& record = pool.At(slot);
    return record.inUse && record.target == target;
}

void TweenTargetIndex::Prune(Slots& slots, ObjectId target, const TweenPool& pool) {
    std::erase_if(slots, [&](uint32_t slot) { return !Holds(pool, slot, target); });
}

void TweenTargetIndex::PruneTargets(const TweenPool& pool) {
    for (auto entry = m_slotsByTarget.begin(); entry != m_slotsByTarget.end();) {
        // Undoes ObjectId::Packed: low 32 bits first, high 32 bits second. The two must change
        // together.
        const ObjectId target{static_cast<uint32_t>(entry->first), static_cast<uint32_t>(entry->first >> 32)};
        Prune(entry->second, target, pool);
        entry = entry->second.empty() ? m_slotsByTarget.erase(entry) : std::next(entry);
    }
}

}  // namespace engine
