/*
 * Creates tweens in the pool, steps the top-level ones once per frame and guards the operations
 * that handles ask for. Ids are checked here, while the playback itself is left to TweenPlayer,
 * which moves children through their sequence. Operations that can run callbacks or release
 * records open a pool hold first, so that records stay intact until the work is done. Lost targets
 * are searched for only when a tween took a target or the registry's release count has changed.
 */
#include "engine/tween/TweenManager.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectRegistry.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenHandle.h"

namespace engine {

TweenManager::TweenManager(Engine& engine)
    : m_engine(engine), m_phaseHook(engine.AddPhaseHook(FramePhase::Tweens, [this] { Update(); })) {}

// Handles read null from here on, while the pool is torn down.
TweenManager::~TweenManager() {
    MarkDestroyed();
}

TweenHandle TweenManager::CreateTweener(TweenerDef def) {
    const TweenId id = m_pool.Allocate();
    TweenRecord& record = m_pool.At(id.index);
    record.kind = TweenKind::Tweener;
    // Update raises the count before its loop, so a tween made in a callback of update 8 carries 8
    // and is skipped there, then moves in update 9. One made between the two also carries 8 and
    // moves in update 9.
    record.createdInUpdate = m_updateCount;
    Bind(record, id.index, def.target);
    record.timing.SetDuration(std::max(def.durationSeconds, 0.0f));
    record.accessor = std::move(def.accessor);
    record.givenValue = def.endValue;
    record.wrapAngles = def.wrapAngles;
    return TweenHandle(*this, id);
}

Sequence TweenManager::CreateSequence() {
    const TweenId id = m_pool.Allocate();
    TweenRecord& record = m_pool.At(id.index);
    record.kind = TweenKind::Sequence;
    record.createdInUpdate = m_updateCount;
    record.timing.ease = Ease::Linear;
    return Sequence(*this, id);
}

void TweenManager::SetTarget(TweenId id, ObjectId target) {
    if (TweenRecord* record = m_pool.Find(id))
        Bind(*record, id.index, target);
}

// A target not yet seen alive: the next update checks every tween for lost targets.
void TweenManager::Bind(TweenRecord& record, uint32_t slot, ObjectId target) {
    record.target = target;
    // Forgets the last sighting: the new target may already be gone, even if nothing was released
    // since the old one was seen.
    record.targetSeenAt = TweenRecord::kTargetNeverSeen;
    m_byTarget.Add(target, slot, m_pool);
    m_newTargets = true;
}

int TweenManager::KillTweensOf(ObjectId target, bool complete) {
    if (target.IsNull())
        return 0;
    TweenPool::Hold hold(m_pool);
    int killed = 0;
    // Only those bound now, not the tweens that completion callbacks start: a chain
    // would never end. A callback may kill or adopt one of the others meanwhile.
    for (const uint32_t index : m_byTarget.TopLevelOf(target, m_pool)) {
        const TweenRecord& record = m_pool.At(index);
        if (!record.inUse || !record.IsTopLevel() || record.target != target)
            continue;
        Kill(m_pool.IdAt(index), complete);
        ++killed;
    }
    return killed;
}

void TweenManager::Update() {
    TweenPool::Hold hold(m_pool);
    ++m_updateCount;
    const float scaledDelta = m_engine.time().deltaTime();
    const float unscaledDelta = m_engine.time().unscaledDeltaTime();
    // Cleared before the loop, not after it, so a target bound by a callback sets the flag again
    // and is checked in the next update.
    const bool newTargets = std::exchange(m_newTargets, false);
    const uint64_t releasesAtStart = ObjectRegistry::ReleaseCount();
    const uint32_t slotCount = m_pool.SlotCount();
    for (uint32_t index = 0; index < slotCount; ++index) {
        const TweenRecord& record = m_pool.At(index);
        if (!record.inUse || !record.IsTopLevel() || record.createdInUpdate == m_updateCount)
            continue;
        const TweenId id = m_pool.IdAt(index);
        // Comes before the playing test, so paused and complete tweens are dropped too when their
        // target goes.
        if (MayHaveLostTargets(newTargets) && m_player.IsTargetLost(id)) {
            m_player.Drop(id);
        } else if (record.playing && !record.complete) {
            m_player.Advance(id, record.unscaledTime ? unscaledDelta : scaledDelta);
        }
    }
    // Every tween was looked at without an object going meanwhile: all targets stand.
    if (ObjectRegistry::ReleaseCount() == releasesAtStart)
        m_targetsAliveAtRelease = releasesAtStart;
}

// With 40 recorded, an object released during an update makes the count 41: tweens still ahead in
// the loop are checked at once, and since 40 is kept, the next update checks them all again.
bool TweenManager::MayHaveLostTargets(bool newTargets) const {
    return newTargets || ObjectRegistry::ReleaseCount() != m_targetsAliveAtRelease;
}

void TweenManager::SetPlaying(TweenId id, bool playing) {
    if (TweenRecord* record = FindTopLevel(id, playing ? "Play" : "Pause"))
        record->playing = playing;
}

// Looks the record up again after the rewind, because writing the start value may find the target
// gone and drop the tween.
void TweenManager::Restart(TweenId id) {
    TweenPool::Hold hold(m_pool);
    if (!FindTopLevel(id, "Restart"))
        return;
    m_player.Rewind(id);
    if (TweenRecord* record = m_pool.Find(id))
        record->playing = true;
}

void TweenManager::Rewind(TweenId id) {
    TweenPool::Hold hold(m_pool);
    if (!FindTopLevel(id, "Rewind"))
        return;
    m_player.Rewind(id);
    if (TweenRecord* record = m_pool.Find(id))
        record->playing = false;
}

void TweenManager::Complete(TweenId id) {
    TweenPool::Hold hold(m_pool);
    if (FindTopLevel(id, "Complete"))
        m_player.Complete(id);
}

void TweenManager::Kill(TweenId id, bool complete) {
    TweenPool::Hold hold(m_pool);
    if (!FindTopLevel(id, "Kill"))
        return;
    if (complete)
        m_player.Complete(id);
    // Completing may have killed it already (auto-kill), or its callback may have.
    if (m_pool.Find(id))
        m_player.Kill(id);
}

// Refusing children as well as started sequences keeps a nested sequence at the length Adopt
// measured.
TweenRecord* TweenManager::EditableSequence(TweenId sequence) {
    TweenRecord* record = FindTopLevel(sequence, "Sequence editing");
    if (!record)
        return nullptr;
    if (!record->IsSequence() || record->started) {
        Log::Warning("Tween: only a sequence that has not started can take more tweens or callbacks");
        return nullptr;
    }
    return record;
}

std::optional<float> TweenManager::Adopt(TweenId sequence, const TweenHandle& child) {
    // An id means something only within its own manager's pool, so a handle from another manager
    // is refused before its id is looked up.
    TweenRecord* record = child.m_manager.Get() == this ? m_pool.Find(child.m_id) : nullptr;
    if (!record || child.m_id == sequence || !record->IsTopLevel() || record->started) {
        Log::Warning(
            "Tween: a sequence takes only live tweens that have not started and are in no other sequence");
        return std::nullopt;
    }
    if (record->timing.loops() == TweenTiming::kEndless) {
        Log::Warning("Tween: an endless tween plays one loop inside a sequence");
        // Must come before the length is taken, or the sequence would get an infinite one.
        record->timing.SetLoops(1, record->timing.loopType());
    }
    // From here Update skips the child and FindTopLevel refuses its controls; only the parent
    // moves it.
    record->parent = sequence;
    return static_cast<float>(record->TotalLength());
}

TweenRecord* TweenManager::FindTopLevel(TweenId id, std::string_view operation) {
    TweenRecord* record = m_pool.Find(id);
    if (record && !record->IsTopLevel()) {
        Log::Warning(std::string("Tween: ") + std::string(operation) +
                     " ignored on a tween inside a sequence; control the sequence instead");
        return nullptr;
    }
    return record;
}

}  // namespace engine
