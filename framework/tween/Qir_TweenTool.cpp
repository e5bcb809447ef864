/*
 * Plays the window animations by building one sequence of tweens per call and placing each tween
 * at a fixed time. The popup and pulse functions first finish whatever still runs on the object,
 * then read or set its starting values, and add the tweens last; that order matters, because the
 * end values are worked out from what was read. The slides and flights start from the object as it
 * stands. Nothing is stored between calls: what a later step needs, such as the scale to restore,
 * is captured by the completion callback.
 */
#include "framework/tween/Qir_TweenTool.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiSystem.h"
#include "framework/util/Qir_UIHelper.h"

namespace framework {
namespace {

// Seconds, scales and alphas of the popup animations.
constexpr float kOpenStartScale = 0.7f;
constexpr float kOpenScaleSeconds = 0.25f;
constexpr float kOpenFadeSeconds = 0.21f;
constexpr float kCloseEndScale = 0.85f;
constexpr float kCloseScaleSeconds = 0.25f;
// The delay and the fade add up to 0.08 + 0.17 = 0.25 seconds, the length of the closing shrink,
// so both end together. Change one and the others need to follow.
constexpr float kCloseFadeDelay = 0.08f;
constexpr float kCloseFadeSeconds = 0.17f;
constexpr float kPopOvershoot = 0.1f;  // added to x and y at the top of the pop
constexpr float kPopGrowSeconds = 0.25f;
constexpr float kPopSettleSeconds = 0.05f;
// Equal to the grow and settle times together (0.25 + 0.05), so the mask is fully in when the pop
// comes to rest. The closing pair below adds up to the same 0.3.
constexpr float kPopMaskSeconds = 0.3f;
constexpr float kPopCloseMaskDelay = 0.08f;
constexpr float kPopCloseMaskSeconds = 0.22f;
constexpr engine::Vector3 kFlat{0.0f, 0.0f, 1.0f};  // x and y gone, depth kept
// The slides and the scale effect.
constexpr float kSlideSeconds = 0.3f;
constexpr float kScaleEffectHalfSeconds = 0.2f;
// The reward flight.
constexpr int kPathPointCount = 5;
constexpr float kFlightStartScale = 0.5f;
constexpr float kFlightGrowSeconds = 0.2f;
constexpr float kFlightSeconds = 0.8f;
constexpr float kFlightShrinkAt = 0.5f;
constexpr float kFlightShrinkScale = 0.8f;
constexpr float kFlightShrinkSeconds = 0.3f;
constexpr float kFlightFadeAlpha = 0.6f;
constexpr float kRisingClimb = 0.5f;      // of the way up, at each step of the way across
constexpr float kArcSpanDegrees = 90.0f;  // the arcs turn a quarter circle
constexpr float kLeftArcStartDegrees = 180.0f;
constexpr float kRightArcStartDegrees = 360.0f;
constexpr float kArcDropPerPoint = 10.0f;  // units lower at each point, so the arc bends down

// The getter and setter hold the graphic by reference, so it has to be alive whenever the tween
// calls them. The fade starts from the alpha the graphic has, which is why callers that fade in
// set it to 0 first.
engine::TweenHandle FadeGraphic(engine::Graphic& graphic, float alpha, float seconds) {
    return engine::Tween::To<float>(
        graphic, [&graphic] { return graphic.alpha(); }, [&graphic](float a) { graphic.SetAlpha(a); }, alpha,
        seconds);
}

engine::TweenHandle FadeGroup(engine::CanvasGroup& group, float alpha, float seconds) {
    return engine::Tween::To<float>(
        group, [&group] { return group.alpha(); }, [&group](float a) { group.SetAlpha(a); }, alpha, seconds);
}

// Adds a fixed amount rather than a factor, so the pop looks weaker on larger objects: a scale of
// 1 goes to 1.1 (10%), a scale of 2 to 2.1 (5%).
engine::Vector3 Overshoot(engine::Vector3 scale) {
    return {scale.x + kPopOvershoot, scale.y + kPopOvershoot, scale.z};
}

// Divides by the number of points, not by the four gaps between them. The inner points 1, 2 and 3
// therefore lie at 0.2, 0.4 and 0.6, and the last hop to the target covers the remaining 0.4. The
// casts keep the integer division from giving 0.
float Fraction(int point) {
    return static_cast<float>(point) / static_cast<float>(kPathPointCount);
}

// Goes across at the full fraction but up at half of it, leaving most of the climb to the last
// hop. From (0, 0) to (100, 200) the inner points are (20, 20), (40, 40) and (60, 60), followed by
// the target itself.
engine::Vector3 RisingPoint(engine::Vector3 c, engine::Vector3 t, int i) {
    const float across = std::clamp(Fraction(i), 0.0f, 1.0f);
    const float up = std::clamp(Fraction(i) * kRisingClimb, 0.0f, 1.0f);
    return {c.x + (t.x - c.x) * across, c.y + (t.y - c.y) * up, c.z};
}

// The circle is centred at the target's x and the start's y, with the horizontal distance as its
// radius, so the target's height plays no part. From (0, 0) to x = 100, point 1 of the left arc is
// at 180 + 18 = 198 degrees, which gives about (4.9, -40.9) with the drop of 10. When both x
// values are equal the radius is 0 and the points just step straight down.
engine::Vector3 ArcPoint(engine::Vector3 c, engine::Vector3 t, int i, float startDegrees, float turnDegrees) {
    const float radius = std::abs(t.x - c.x);
    const float degrees = Fraction(i) * turnDegrees + startDegrees;
    const float radians = degrees * std::numbers::pi_v<float> / 180.0f;
    return {t.x + radius * std::cos(radians), c.y + radius * std::sin(radians) - kArcDropPerPoint * i, c.z};
}

}  // namespace

engine::Sequence Qir_TweenTool::NewSequence(engine::Transform& target, bool unscaled) {
    engine::Sequence sequence = engine::Tween::NewSequence();
    sequence.SetTarget(target.gameObject());
    if (unscaled) sequence.SetUnscaledTime();
    return sequence;
}

// Passing true finishes the tweens instead of cutting them off, so the object gets its end values
// and the earlier completion callback runs. Callers do this before they read the scale or build a
// new sequence.
void Qir_TweenTool::CompleteRunning(engine::Transform& target) {
    engine::Tween::KillTweensOf(target, true);
}

void Qir_TweenTool::PopupOpen(engine::Transform& bg, Callback onComplete) {
    // The alpha is only a filler here, since it is not used without a mask.
    PopupOpen(bg, nullptr, kDefaultMaskAlpha, std::move(onComplete));
}

void Qir_TweenTool::PopupOpen(engine::Transform& bg, engine::Graphic* bgMask, float bgMaskAlpha,
                              Callback onComplete) {
    CompleteRunning(bg);
    engine::Sequence sequence = NewSequence(bg, true);
    // The tween is given just its end value, so the starting scale has to be put on the object
    // now. The animation ends at 1 whatever scale the object had before, unlike PopupOpen2, which
    // returns to it.
    bg.SetLocalScale(engine::Vector3::One() * kOpenStartScale);
    sequence.Insert(0.0f, engine::Tween::Scale(bg, 1.0f, kOpenScaleSeconds).SetEase(engine::Ease::OutBack));
    // The canvas group is optional; without one the popup only scales. The fade takes 0.21
    // seconds, so the content is fully visible shortly before the scaling ends at 0.25.
    if (auto* group = bg.gameObject().GetComponent<engine::CanvasGroup>()) {
        group->SetAlpha(0.0f);
        sequence.Insert(0.0f, FadeGroup(*group, 1.0f, kOpenFadeSeconds).SetEase(engine::Ease::OutCubic));
    }
    if (bgMask) {
        bgMask->SetAlpha(0.0f);
        sequence.Insert(0.0f,
                        FadeGraphic(*bgMask, bgMaskAlpha, kOpenFadeSeconds).SetEase(engine::Ease::OutCubic));
    }
    if (onComplete) sequence.OnComplete(std::move(onComplete));
}

void Qir_TweenTool::PopupClose(engine::Transform& bg, Callback onComplete) {
    PopupClose(bg, nullptr, std::move(onComplete));
}

void Qir_TweenTool::PopupClose(engine::Transform& bg, engine::Graphic* bgMask, Callback onComplete) {
    CompleteRunning(bg);
    engine::Sequence sequence = NewSequence(bg, true);
    // No starting values are set: the close leaves from the scale and alpha that the object has
    // once earlier animations are finished. InBack swells it slightly before it shrinks.
    sequence.Insert(
        0.0f, engine::Tween::Scale(bg, kCloseEndScale, kCloseScaleSeconds).SetEase(engine::Ease::InBack));
    if (auto* group = bg.gameObject().GetComponent<engine::CanvasGroup>()) {
        sequence.Insert(kCloseFadeDelay,
                        FadeGroup(*group, 0.0f, kCloseFadeSeconds).SetEase(engine::Ease::InCubic));
    }
    if (bgMask) {
        sequence.Insert(kCloseFadeDelay,
                        FadeGraphic(*bgMask, 0.0f, kCloseFadeSeconds).SetEase(engine::Ease::InCubic));
    }
    // Set even when the caller gave no callback, because the scale has to be put back. That
    // happens before the caller's code runs, so a popup reopened from there is not disturbed
    // afterwards. The object stays active and its group's alpha stays at 0, which PopupOpen fades
    // up again.
    sequence.OnComplete([&bg, onComplete = std::move(onComplete)] {
        bg.SetLocalScale(engine::Vector3::One());
        if (onComplete) onComplete();
    });
}

void Qir_TweenTool::PopupOpen2(engine::Transform& bg, Callback onComplete) {
    PopupOpen2(bg, nullptr, std::move(onComplete));
}

void Qir_TweenTool::PopupOpen2(engine::Transform& bg, engine::Graphic* bgMask, Callback onComplete) {
    CompleteRunning(bg);
    // Has to come after CompleteRunning: finishing a running PopupClose2 deactivates the object,
    // and in the other order the popup would stay hidden.
    bg.gameObject().SetActive(true);
    // Read between finishing the old animation and flattening the object. Earlier it could be a
    // half-way scale, later it would be the flat one, and the popup would settle at the wrong
    // size.
    const engine::Vector3 start = bg.localScale();
    engine::Sequence sequence = NewSequence(bg, true);
    bg.SetLocalScale(kFlat);
    sequence.Insert(0.0f, engine::Tween::Scale(bg, Overshoot(start), kPopGrowSeconds));
    // Begins exactly where the growing ends. With a resting scale of 1, x and y go from 0 to 1.1
    // at 0.25 seconds and back to 1 at 0.3.
    sequence.Insert(kPopGrowSeconds, engine::Tween::Scale(bg, start, kPopSettleSeconds));
    if (bgMask) {
        bgMask->SetAlpha(0.0f);
        sequence.Insert(0.0f, FadeGraphic(*bgMask, kDefaultMaskAlpha, kPopMaskSeconds));
    }
    if (onComplete) sequence.OnComplete(std::move(onComplete));
}

void Qir_TweenTool::PopupClose2(engine::Transform& bg, Callback onComplete) {
    PopupClose2(bg, nullptr, std::move(onComplete));
}

void Qir_TweenTool::PopupClose2(engine::Transform& bg, engine::Graphic* bgMask, Callback onComplete) {
    CompleteRunning(bg);
    const engine::Vector3 start = bg.localScale();
    engine::Sequence sequence = NewSequence(bg, true);
    // The opening times swapped: a quick swell of 0.05 seconds, then 0.25 seconds down to flat.
    sequence.Insert(0.0f, engine::Tween::Scale(bg, Overshoot(start), kPopSettleSeconds));
    sequence.Insert(kPopSettleSeconds, engine::Tween::Scale(bg, kFlat, kPopGrowSeconds));
    if (bgMask) sequence.Insert(kPopCloseMaskDelay, FadeGraphic(*bgMask, 0.0f, kPopCloseMaskSeconds));
    // The scale is captured by value because the local is gone by the time this runs. The object
    // is hidden before its scale is restored, so it does not flash up at full size, and the
    // restored scale is what the next PopupOpen2 reads as its resting one.
    sequence.OnComplete([&bg, start, onComplete = std::move(onComplete)] {
        bg.gameObject().SetActive(false);
        bg.SetLocalScale(start);
        if (onComplete) onComplete();
    });
}

// Turns screen pixels into canvas units: a screen 1920 wide with a scale factor of 1.5 gives 1280.
// Without a UI root or a scaler on it, the pixel width is used unchanged.
float Qir_TweenTool::CanvasActiveWidth(engine::Transform& transform) {
    // From the scaler rather than the root's rectangle, which is only right after a layout.
    const engine::Vector2 screen = engine::UiSystem::Of(transform.gameObject().scene().engine()).screenSize();
    const engine::Transform* root = Qir_UIHelper::FindUIRoot(&transform);
    const auto* scaler = root ? root->gameObject().GetComponent<engine::CanvasScaler>() : nullptr;
    return scaler ? screen.x / scaler->ScaleFor(screen) : screen.x;
}

// Moves x alone and keeps y and z. The object jumps to `fromX` during the call, before the first
// step of the tween.
void Qir_TweenTool::Slide(engine::Transform& transform, float fromX, float toX, Callback onFinish) {
    engine::Vector3 position = transform.localPosition();
    position.x = fromX;
    transform.SetLocalPosition(position);
    engine::Sequence sequence = NewSequence(transform, false);
    sequence.Append(engine::Tween::LocalMoveX(transform, toX, kSlideSeconds));
    if (onFinish) sequence.OnComplete(std::move(onFinish));
}

void Qir_TweenTool::ScreenRightToCenter(engine::Transform& transform, Callback onFinish) {
    // The centre is local x = 0, so this suits objects placed relative to the middle of their
    // parent. Starting one full canvas width away puts a centred window as wide as the canvas just
    // past the right edge.
    Slide(transform, CanvasActiveWidth(transform), 0.0f, std::move(onFinish));
}

void Qir_TweenTool::ScreenCenterToRight(engine::Transform& transform, Callback onFinish) {
    Slide(transform, 0.0f, CanvasActiveWidth(transform), std::move(onFinish));
}

std::vector<engine::Vector3> Qir_TweenTool::PathPoints(engine::Vector3 current, engine::Vector3 target,
                                                       PathShape shape) {
    std::vector<engine::Vector3> points{current};
    // Runs for 1, 2 and 3 only; with the start before the loop and the target after it that makes
    // five points. The inner ones keep the start's z, the last takes the target's.
    for (int i = 1; i < kPathPointCount - 1; ++i) {
        switch (shape) {
            case PathShape::Rising:
                points.push_back(RisingPoint(current, target, i));
                break;
            case PathShape::LeftArc:
                points.push_back(ArcPoint(current, target, i, kLeftArcStartDegrees, kArcSpanDegrees));
                break;
            case PathShape::RightArc:
                // The mirror image of the left arc: it starts at 360 degrees and turns backwards,
                // so the inner points are at 342, 324 and 306 degrees, where the left arc has 198,
                // 216 and 234. Both head for the bottom of the circle at 270.
                points.push_back(ArcPoint(current, target, i, kRightArcStartDegrees, -kArcSpanDegrees));
                break;
        }
    }
    points.push_back(target);
    return points;
}

void Qir_TweenTool::FlyAlongPath(engine::Transform& transform, engine::Vector3 targetPos, engine::Ease ease,
                                 PathShape shape, Callback onFinish) {
    // Taken as the full size without finishing an earlier animation, so the object should be at
    // its normal scale when this is called. The flight ends at 0.8 of it, with the image at alpha
    // 0.6, and neither is restored; an object used again needs both reset.
    const engine::Vector3 scale = transform.localScale();
    transform.SetLocalScale(scale * kFlightStartScale);
    engine::Sequence sequence = NewSequence(transform, false);
    sequence.Insert(0.0f, engine::Tween::Scale(transform, scale, kFlightGrowSeconds));
    // Travel starts once the growing is over and lasts until 1.0 second. The points are worked out
    // now, from the position at the time of the call.
    sequence.Insert(kFlightGrowSeconds,
                    engine::Tween::LocalPath(
                        transform, PathPoints(transform.localPosition(), targetPos, shape), kFlightSeconds)
                        .SetEase(ease));
    // Runs from 0.5 to 0.8 seconds, well after the growing ended at 0.2, so the two scale tweens
    // do not overlap.
    sequence.Insert(kFlightShrinkAt,
                    engine::Tween::Scale(transform, scale * kFlightShrinkScale, kFlightShrinkSeconds));
    if (auto* image = transform.gameObject().GetComponent<engine::Graphic>()) {
        sequence.Insert(kFlightShrinkAt, FadeGraphic(*image, kFlightFadeAlpha, kFlightShrinkSeconds));
    }
    if (onFinish) sequence.OnComplete(std::move(onFinish));
}

void Qir_TweenTool::DoLocalPathToTargetPos(engine::Transform& transform, engine::Vector3 targetPos,
                                           engine::Ease ease, Callback onFinish) {
    FlyAlongPath(transform, targetPos, ease, PathShape::Rising, std::move(onFinish));
}

void Qir_TweenTool::DoLocalPathToTargetPos1(engine::Transform& transform, engine::Vector3 targetPos,
                                            engine::Ease ease, Callback onFinish) {
    FlyAlongPath(transform, targetPos, ease, PathShape::LeftArc, std::move(onFinish));
}

void Qir_TweenTool::DoLocalPathToTargetPos2(engine::Transform& transform, engine::Vector3 targetPos,
                                            engine::Ease ease, Callback onFinish) {
    FlyAlongPath(transform, targetPos, ease, PathShape::RightArc, std::move(onFinish));
}

void Qir_TweenTool::DoScaleEffect(engine::Transform& transform, float scale, Callback onFinish) {
    CompleteRunning(transform);
    // Read after the earlier pulse is finished, so that repeated pulses do not build up: a
    // half-way scale of 1.1 would otherwise become the new resting size. Start times `scale` also
    // multiplies z, and both halves take 0.4 seconds together.
    const engine::Vector3 start = transform.localScale();
    engine::Sequence sequence = NewSequence(transform, false);
    sequence.Append(engine::Tween::Scale(transform, start * scale, kScaleEffectHalfSeconds));
    sequence.Append(engine::Tween::Scale(transform, start, kScaleEffectHalfSeconds));
    if (onFinish) sequence.OnComplete(std::move(onFinish));
}

}  // namespace framework
