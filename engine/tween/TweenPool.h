#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/tween/TweenId.h"
#include "engine/tween/TweenRecord.h"

namespace engine {

// Every tween and sequence lives in one slot of this pool. Records never move (each is
// allocated on its own), so a callback may create tweens while a record is in use.
// A released slot reads as dead at once but is cleared and reused only when no hold is
// open: the callback that killed its own tween is still running inside that record.
class TweenPool final {
public:
    // Keeps released slots untouched until the outermost hold ends.
    class [[nodiscard]] Hold final {
    public:
        explicit Hold(TweenPool& pool) : m_pool(pool) { ++m_pool.m_holdDepth; }
        ~Hold() { m_pool.EndHold(); }
        Hold(const Hold&) = delete;
        Hold& operator=(const Hold&) = delete;

    private:
        TweenPool& m_pool;
    };

    TweenId Allocate();
    // Null when the id is null, stale or released.
    // Inline: playback asks after every callback whether its tween still stands.
    const TweenRecord* Find(TweenId id) const {
        if (id.IsNull() || id.index >= m_records.size())
            return nullptr;
        const TweenRecord& record = *m_records[id.index];
        return record.inUse && record.generation == id.generation ? &record : nullptr;
    }
    TweenRecord* Find(TweenId id) {
        return const_cast<TweenRecord*>(static_cast<const TweenPool&>(*this).Find(id));
    }
    TweenRecord& At(uint32_t index) { return *m_records[index]; }
    const TweenRecord& At(uint32_t index) const { return *m_records[index]; }
    TweenId IdAt(uint32_t index) const { return {index, m_records[index]->generation}; }
    uint32_t SlotCount() const { return static_cast<uint32_t>(m_records.size()); }
    size_t LiveCount() const { return m_live; }

    void Release(TweenId id);

private:
    void EndHold();
    void Recycle();

    // A record is bigger than a deque's block, so a deque would hold one per block as
    // well, behind a slower index.
    std::vector<std::unique_ptr<TweenRecord>> m_records;
    std::vector<uint32_t> m_free;
    std::vector<uint32_t> m_released;
    size_t m_live = 0;
    int m_holdDepth = 0;
};

}  // namespace engine
