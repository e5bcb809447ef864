#pragma once

#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Vector3.h"
#include "engine/routines/Routine.h"
#include "framework/tween/Qir_AWindowComp.h"

namespace framework {

// The window layer with frame-driven moves and scales and delayed actions. Moves and
// scales run on the window itself, in game time, and end with it.
class Qir_AUITween : public Qir_AWindowComp {
public:
    enum class TweenType { Position = 0, Scale = 1 };
    // The weight (usually 0..1) at a fraction of the way; none: the fraction itself.
    using Curve = std::function<float(float progress)>;
    using Action = std::function<void()>;

    // Shortest duration in seconds; shorter ones (0 included) finish at the next frame.
    static constexpr float kMinDuration = 1e-4f;
    // Progress this close to the end counts as there: frame times added up in floats
    // would otherwise cost a move of exactly N frames one frame more.
    static constexpr float kEndTolerance = 1e-5f;

    // Local position (or local scale) of `target` from `from` to `to`. A target that is
    // gone, at the start or on the way, ends the move with `onComplete`.
    void MoveTo(engine::GameObject* target, engine::Vector3 from, engine::Vector3 to, float duration,
                Action onComplete = {}, Curve curve = {});
    void ScaleTo(engine::GameObject* target, engine::Vector3 from, engine::Vector3 to, float duration,
                 Action onComplete = {}, Curve curve = {});

    // Runs `action` after `delay` seconds of game time if the window still exists. With
    // `dependentSelf` the wait runs on the window (it stops while the window is hidden),
    // otherwise on the framework's RoutineCtr.
    void DelayDoAction(float delay, Action action);
    void DelayDoAction(float delay, bool dependentSelf, Action action);
    void DelayDoAction(float delay, bool dependentSelf, bool waitForEndOfFrame, Action action);
    // On the framework's RoutineCtr, at the next frame, if the window still exists.
    void DelayDoActionNextFrame(Action action);

protected:
    Qir_AUITween() = default;

private:
    void StartTween(TweenType type, engine::GameObject* target, engine::Vector3 from, engine::Vector3 to,
                    float duration, Action onComplete, Curve curve);
    engine::Routine TweenRoutine(TweenType type, engine::Handle<engine::GameObject> target,
                                 engine::Vector3 from, engine::Vector3 to, float duration, Action onComplete,
                                 Curve curve);
};

}  // namespace framework
