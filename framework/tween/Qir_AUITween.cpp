/*
 * Runs moves, scales and delayed actions as routines that the engine resumes after each wait.
 * MoveTo and ScaleTo share one TweenRoutine, which runs on the window, while delayed actions run
 * on the window or on RoutineCtr. Targets and windows are held through handles and tested again
 * after waiting, because either may be destroyed in the meantime.
 */
#include "framework/tween/Qir_AUITween.h"

#include <algorithm>
#include <utility>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/routines/Wait.h"
#include "framework/core/RoutineCtr.h"

namespace framework {
namespace {

void Apply(Qir_AUITween::TweenType type, engine::GameObject& target, engine::Vector3 value) {
    if (type == Qir_AUITween::TweenType::Position) {
        target.transform().SetLocalPosition(value);
    } else {
        target.transform().SetLocalScale(value);
    }
}

void Call(const Qir_AUITween::Action& action) {
    if (action) action();
}

// The parameters are taken by value because a coroutine outlives the call that made it; references
// to the caller's objects would dangle after the first wait. If the window is gone when the
// waiting ends, the action is dropped without a message.
engine::Routine DelayRoutine(float delay, bool waitForEndOfFrame, engine::Handle<engine::GameObject> window,
                             Qir_AUITween::Action action) {
    engine::Wait delayWait = engine::Wait::Seconds(std::max(delay, 0.0f));
    co_yield std::move(delayWait);
    if (waitForEndOfFrame) {
        engine::Wait endOfFrame = engine::Wait::EndOfFrame();
        co_yield std::move(endOfFrame);
    }
    if (window) action();
}

engine::Routine NextFrameRoutine(engine::Handle<engine::GameObject> window, Qir_AUITween::Action action) {
    co_yield engine::Wait::NextFrame();
    if (window) action();
}

}  // namespace

void Qir_AUITween::MoveTo(engine::GameObject* target, engine::Vector3 from, engine::Vector3 to,
                          float duration, Action onComplete, Curve curve) {
    StartTween(TweenType::Position, target, from, to, duration, std::move(onComplete), std::move(curve));
}

void Qir_AUITween::ScaleTo(engine::GameObject* target, engine::Vector3 from, engine::Vector3 to,
                           float duration, Action onComplete, Curve curve) {
    StartTween(TweenType::Scale, target, from, to, duration, std::move(onComplete), std::move(curve));
}

// Starting a tween does not stop an earlier one. Two moves of the same target both write its
// position until each has ended.
void Qir_AUITween::StartTween(TweenType type, engine::GameObject* target, engine::Vector3 from,
                              engine::Vector3 to, float duration, Action onComplete, Curve curve) {
    StartRoutine(TweenRoutine(type, target, from, to, duration, std::move(onComplete), std::move(curve)));
}

engine::Routine Qir_AUITween::TweenRoutine(TweenType type, engine::Handle<engine::GameObject> target,
                                           engine::Vector3 from, engine::Vector3 to, float duration,
                                           Action onComplete, Curve curve) {
    if (!target) {
        Call(onComplete);
        co_return;
    }
    // Progress is a fraction, not seconds. A duration of 0.5 gives speed 2, so frames of 0.1 s add
    // 0.2 each and the move takes five. A duration of 0 gives speed 10000, and an ordinary frame
    // completes it.
    const float speed = 1.0f / std::max(duration, kMinDuration);
    float progress = 0.0f;
    Apply(type, *target, from);
    while (progress < 1.0f - kEndTolerance) {
        co_yield engine::Wait::NextFrame();
        // This leaves the loop rather than the routine, so that onComplete still runs.
        if (!target) break;
        progress += time().deltaTime() * speed;
        // A curve receives the raw progress, which can pass 1 on the last step (0.9 + 0.2 = 1.1),
        // so it must cope with that. Its weight is not clamped either, which lets a curve
        // overshoot the end and come back.
        const float weight = curve ? curve(progress) : std::clamp(progress, 0.0f, 1.0f);
        Apply(type, *target, from + (to - from) * weight);
    }
    // Lands exactly on `to`, whatever the last step or the curve gave, before onComplete sees the
    // target.
    if (target) Apply(type, *target, to);
    Call(onComplete);
}

void Qir_AUITween::DelayDoAction(float delay, Action action) {
    DelayDoAction(delay, false, false, std::move(action));
}

void Qir_AUITween::DelayDoAction(float delay, bool dependentSelf, Action action) {
    DelayDoAction(delay, dependentSelf, false, std::move(action));
}

void Qir_AUITween::DelayDoAction(float delay, bool dependentSelf, bool waitForEndOfFrame, Action action) {
    // The routines call the action without testing it, and an empty std::function throws when
    // called, so it is turned away here.
    if (!action) return;
    engine::Routine routine = DelayRoutine(delay, waitForEndOfFrame, &gameObject(), std::move(action));
    if (dependentSelf) {
        StartRoutine(std::move(routine));
    } else {
        RoutineCtr::DoRoutine(std::move(routine));
    }
}

void Qir_AUITween::DelayDoActionNextFrame(Action action) {
    if (!action) return;
    RoutineCtr::DoRoutine(NextFrameRoutine(&gameObject(), std::move(action)));
}

}  // namespace framework
