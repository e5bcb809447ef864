#pragma once

#include <functional>

#include "engine/core/Handle.h"
#include "engine/tween/Ease.h"
#include "engine/tween/LoopType.h"
#include "engine/tween/TweenId.h"

namespace engine {

class TweenManager;
struct TweenRecord;

// A weak reference to a tween or sequence, with the settings and controls. Safe to keep
// after the tween ended or its engine is gone: it then reads as inactive and every call
// does nothing. Settings chain: Tween::MoveY(t, 1.0f, 0.5f).SetEase(Ease::Linear).SetLoops(-1).
//
// Set the delay, loops, From and SetRelative before the tween starts and before adding
// it to a sequence; they are ignored (with a warning) after. A tween inside a sequence is
// played, paused and killed through its sequence.
//
// A callback may create, kill or restart tweens, its own included, but must not replace
// itself (OnComplete inside the completion callback).
class TweenHandle {
public:
    TweenHandle() = default;

    TweenHandle& SetEase(Ease ease);
    TweenHandle& SetDelay(float seconds);
    // `count` rounds, or TweenTiming::kEndless (-1) for ever.
    TweenHandle& SetLoops(int count, LoopType type = LoopType::Restart);
    // Real time: plays on while the time scale is 0 (popups over a paused game).
    TweenHandle& SetUnscaledTime(bool unscaled = true);
    // The end value is a change from the value at the start.
    TweenHandle& SetRelative(bool relative = true);
    // Starts at the given value and goes to the value found at the start.
    TweenHandle& From();
    // On by default: the tween is removed once complete. Off keeps it for Restart.
    TweenHandle& SetAutoKill(bool autoKill);

    // At the first frame after the delay, once the start values are taken.
    TweenHandle& OnStart(std::function<void()> callback);
    // After every change of the value.
    TweenHandle& OnUpdate(std::function<void()> callback);
    // At the end of every loop, the last included, before the completion.
    TweenHandle& OnStepComplete(std::function<void()> callback);
    TweenHandle& OnComplete(std::function<void()> callback);
    // When killed, by Kill, KillTweensOf or auto-kill; not when a destroyed target drops it.
    TweenHandle& OnKill(std::function<void()> callback);

    void Play();
    void Pause();
    // From the start values again, delay included, and plays.
    void Restart();
    // Back to the start values, paused.
    void Rewind();
    // Jumps to the end and completes. An endless tween has no end: nothing happens.
    void Complete();
    // Removes the tween without its completion, unless `complete` asks for it first.
    void Kill(bool complete = false);

    bool IsActive() const;
    bool IsPlaying() const;
    bool IsComplete() const;
    // Seconds played after the delay, all loops or only the current one.
    float Elapsed(bool includeLoops = true) const;
    // Without the delay; infinite for an endless tween.
    float Duration(bool includeLoops = true) const;
    TweenId Id() const { return m_id; }

protected:
    TweenHandle(TweenManager& manager, TweenId id);
    TweenManager* Manager() const { return m_manager.Get(); }
    TweenRecord* Record() const;

private:
    friend class TweenManager;

    TweenRecord* RecordBeforeStart(const char* setting) const;

    Handle<TweenManager> m_manager;
    TweenId m_id;
};

}  // namespace engine
