#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/core/ObjectId.h"
#include "engine/tween/TweenPool.h"

namespace engine {

// The pool's slots by the target their tween was given, so that killing one object's
// tweens does not scan the whole pool. Entries are checked against the pool when read
// (a slot may have been released or reused since), and stale ones are pruned as more
// are added, so the index stays about the size of the live tweens.
class TweenTargetIndex final {
public:
    void Add(ObjectId target, uint32_t slot, const TweenPool& pool);
    // The live top-level slots bound to `target`, in slot order.
    std::vector<uint32_t> TopLevelOf(ObjectId target, const TweenPool& pool) const;

private:
    using Slots = std::vector<uint32_t>;

    static bool Holds(const TweenPool& pool, uint32_t slot, ObjectId target);
    static void Prune(Slots& slots, ObjectId target, const TweenPool& pool);
    void PruneTargets(const TweenPool& pool);

    std::unordered_map<uint64_t, Slots> m_slotsByTarget;
};

}  // namespace engine
