#pragma once

#include <functional>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/core/Vector3.h"
#include "engine/tween/Ease.h"

namespace engine {
class Graphic;
class Sequence;
}  // namespace engine

namespace framework {

// Ready-made window animations. Each starts one sequence bound to the animated object
// and calls `onComplete` (which may be empty) when it ends; a sequence whose object is
// destroyed is dropped without it. The popup animations run on real time, so they
// play over a paused game; the slides, the path flights and the scale effect run on
// game time. A popup or scale animation first completes any earlier one on the same
// object, so each starts from a resting state (a close over a half-open popup, a
// second pulse over the first) and every completion still runs exactly once.
class Qir_TweenTool final {
public:
    using Callback = std::function<void()>;
    enum class PathShape { Rising, LeftArc, RightArc };

    static constexpr float kDefaultMaskAlpha = 0.6f;

    Qir_TweenTool() = delete;

    // Scales from 0.7 up to 1 with a slight overshoot, fading in the object's canvas
    // group and the mask (when given) to `bgMaskAlpha`.
    static void PopupOpen(engine::Transform& bg, Callback onComplete);
    static void PopupOpen(engine::Transform& bg, engine::Graphic* bgMask, float bgMaskAlpha,
                          Callback onComplete);
    // Shrinks to 0.85 and fades out; the scale is back at 1 when it completes.
    static void PopupClose(engine::Transform& bg, Callback onComplete);
    static void PopupClose(engine::Transform& bg, engine::Graphic* bgMask, Callback onComplete);
    // Activates the object and grows it from nothing past its scale and back.
    static void PopupOpen2(engine::Transform& bg, Callback onComplete);
    static void PopupOpen2(engine::Transform& bg, engine::Graphic* bgMask, Callback onComplete);
    // The reverse; the object ends inactive with the scale it started with.
    static void PopupClose2(engine::Transform& bg, Callback onComplete);
    static void PopupClose2(engine::Transform& bg, engine::Graphic* bgMask, Callback onComplete);

    // Slides in from the right edge of its canvas, or out to it.
    static void ScreenRightToCenter(engine::Transform& transform, Callback onFinish);
    static void ScreenCenterToRight(engine::Transform& transform, Callback onFinish);
    // Flies to `targetPos` (local) along a path, growing back from half size and fading
    // its image: a reward flying to its counter.
    static void DoLocalPathToTargetPos(engine::Transform& transform, engine::Vector3 targetPos,
                                       engine::Ease ease, Callback onFinish);
    static void DoLocalPathToTargetPos1(engine::Transform& transform, engine::Vector3 targetPos,
                                        engine::Ease ease, Callback onFinish);
    static void DoLocalPathToTargetPos2(engine::Transform& transform, engine::Vector3 targetPos,
                                        engine::Ease ease, Callback onFinish);
    // Pulses the scale to `scale` times and back.
    static void DoScaleEffect(engine::Transform& transform, float scale, Callback onFinish);

    // The five points of a flight from `current` to `target`: rising ends it along a
    // slowly climbing line; the arcs swing out to the left or right of the target.
    static std::vector<engine::Vector3> PathPoints(engine::Vector3 current, engine::Vector3 target,
                                                   PathShape shape);

private:
    static engine::Sequence NewSequence(engine::Transform& target, bool unscaled);
    static void CompleteRunning(engine::Transform& target);
    static void FlyAlongPath(engine::Transform& transform, engine::Vector3 targetPos, engine::Ease ease,
                             PathShape shape, Callback onFinish);
    static void Slide(engine::Transform& transform, float fromX, float toX, Callback onFinish);
    static float CanvasActiveWidth(engine::Transform& transform);
};

}  // namespace framework
