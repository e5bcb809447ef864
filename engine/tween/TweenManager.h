#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/core/Connection.h"
#include "engine/core/EngineService.h"
#include "engine/core/Object.h"
#include "engine/tween/TweenId.h"
#include "engine/tween/TweenPlayer.h"
#include "engine/tween/TweenPool.h"
#include "engine/tween/TweenTargetIndex.h"
#include "engine/tween/TweenerDef.h"

namespace engine {

class Engine;
class Sequence;
class TweenHandle;

// The engine service that owns every tween and advances them in the Tweens phase of
// each frame, each by its own clock (game time, or real time for unscaled tweens).
// Tweens sit in one flat pool, so a frame allocates nothing. Tweens created during the
// Tweens phase (in a callback) first move in the next frame.
//
// It is an Object only so that handles hold it weakly: a handle that outlives the engine
// reads as inactive rather than dangling.
class TweenManager final : public EngineService, public Object {
public:
    explicit TweenManager(Engine& engine);
    ~TweenManager() override;

    TweenHandle CreateTweener(TweenerDef def);
    Sequence CreateSequence();

    // Kills the top-level tweens and sequences bound to `target`; a tween inside a
    // sequence belongs to the sequence. With `complete`, each completes first.
    // Answers how many were killed.
    int KillTweensOf(ObjectId target, bool complete = false);
    size_t ActiveCount() const { return m_pool.LiveCount(); }
    // Binds a live tween to `target`: it is dropped once the target is gone.
    void SetTarget(TweenId id, ObjectId target);

    void Update();

    // For handles. A tween inside a sequence is controlled through the sequence.
    TweenRecord* Find(TweenId id) { return m_pool.Find(id); }
    void SetPlaying(TweenId id, bool playing);
    void Restart(TweenId id);
    void Rewind(TweenId id);
    void Complete(TweenId id);
    void Kill(TweenId id, bool complete);
    // A sequence that has not started yet, or null (with a warning).
    TweenRecord* EditableSequence(TweenId sequence);
    // Makes a fresh top-level tween a child of `sequence`; answers the length it takes
    // in the sequence, or nothing (with a warning) when it cannot be added.
    std::optional<float> Adopt(TweenId sequence, const TweenHandle& child);

private:
    TweenRecord* FindTopLevel(TweenId id, std::string_view operation);
    // Whether a tween's target may have gone since every target was last seen alive.
    bool MayHaveLostTargets(bool newTargets) const;
    void Bind(TweenRecord& record, uint32_t slot, ObjectId target);

    Engine& m_engine;
    TweenPool m_pool;
    TweenPlayer m_player{m_pool};
    TweenTargetIndex m_byTarget;
    uint64_t m_updateCount = 0;
    // Targets are looked up only after an object went or a tween took a target.
    bool m_newTargets = false;
    uint64_t m_targetsAliveAtRelease = 0;  // the registry's release count when last all were found
    Connection m_phaseHook;
};

}  // namespace engine
