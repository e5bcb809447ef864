/*
 * Turns calls such as Move, Scale or Rotate into a TweenerDef and hands it to the running engine's
 * TweenManager. Apart from LocalPath, which goes through To, the transform tweens pick a getter
 * and setter pair, and VectorDef, AxisDef or RotationDef wraps it in an accessor bound to the
 * transform's game object. Nothing is read from the transform at this point: the start value is
 * taken when the tween starts, so movement in between counts.
 */
#include "engine/tween/Tween.h"

#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/tween/PolylinePath.h"
#include "engine/tween/TweenManager.h"

namespace engine {
namespace {

// One Vector3 property of a transform, by its getter and setter.
struct TransformProperty {
    Vector3 (Transform::*get)() const;
    void (Transform::*set)(Vector3);
};

constexpr TransformProperty kPosition{&Transform::position, &Transform::SetPosition};
constexpr TransformProperty kLocalPosition{&Transform::localPosition, &Transform::SetLocalPosition};
constexpr TransformProperty kLocalScale{&Transform::localScale, &Transform::SetLocalScale};
constexpr TransformProperty kEulerAngles{&Transform::eulerAngles, &Transform::SetEulerAngles};
constexpr TransformProperty kLocalEulerAngles{&Transform::localEulerAngles, &Transform::SetLocalEulerAngles};

// The accessor keeps a raw pointer to the transform. That relies on the definition naming the game
// object as target: the player checks that the target still exists before it reads or writes
// through the accessor.
TweenerDef VectorDef(Transform& transform, TransformProperty property, Vector3 end, float seconds) {
    Transform* t = &transform;
    TweenAccessor accessor{
        [t, property] { return ToTweenValue((t->*property.get)()); },
        [t, property](const TweenValue& v) { (t->*property.set)(FromTweenValue<Vector3>(v)); }};
    return {transform.gameObject().Id(), std::move(accessor), ToTweenValue(end), seconds};
}

TweenerDef AxisDef(Transform& transform, TransformProperty property, float Vector3::*axis, float end,
                   float seconds) {
    Transform* t = &transform;
    TweenAccessor accessor{[t, property, axis] { return ToTweenValue((t->*property.get)().*axis); },
                           [t, property, axis](const TweenValue& v) {
                               // Reads the whole vector again at each write and replaces one
                               // component, so MoveX and MoveY can run together on one transform.
                               // Writing back a vector saved at the start would undo changes to
                               // the other axes.
                               Vector3 value = (t->*property.get)();
                               value.*axis = FromTweenValue<float>(v);
                               (t->*property.set)(value);
                           }};
    return {transform.gameObject().Id(), std::move(accessor), ToTweenValue(end), seconds};
}

TweenerDef RotationDef(Transform& transform, TransformProperty property, Vector3 end, float seconds,
                       RotateMode mode) {
    TweenerDef def = VectorDef(transform, property, end, seconds);
    // With wrapAngles the start is shifted by whole turns, so going from 350 to 10 degrees turns
    // 20 forwards. Without it the raw numbers are interpolated, 340 backwards.
    def.wrapAngles = mode == RotateMode::Shortest;
    return def;
}

}  // namespace

// Looks the engine up on each call and keeps no pointer, so nothing here can hold on to the
// manager of an engine that has ended.
TweenManager* Tween::Manager() {
    Engine* engine = Engine::Current();
    return engine ? &engine->AddService<TweenManager>(*engine) : nullptr;
}

// Without an engine the caller gets an empty handle, whose settings and controls do nothing, so
// SetEase and the rest can be chained without a check.
TweenHandle Tween::Create(TweenerDef def) {
    TweenManager* manager = Manager();
    if (!manager) {
        Log::Error("Tween: no engine is running; the tween does nothing");
        return {};
    }
    return manager->CreateTweener(std::move(def));
}

TweenHandle Tween::Move(Transform& transform, Vector3 endPosition, float seconds) {
    return Create(VectorDef(transform, kPosition, endPosition, seconds));
}

TweenHandle Tween::MoveX(Transform& transform, float endX, float seconds) {
    return Create(AxisDef(transform, kPosition, &Vector3::x, endX, seconds));
}

TweenHandle Tween::MoveY(Transform& transform, float endY, float seconds) {
    return Create(AxisDef(transform, kPosition, &Vector3::y, endY, seconds));
}

TweenHandle Tween::MoveZ(Transform& transform, float endZ, float seconds) {
    return Create(AxisDef(transform, kPosition, &Vector3::z, endZ, seconds));
}

TweenHandle Tween::LocalMove(Transform& transform, Vector3 endPosition, float seconds) {
    return Create(VectorDef(transform, kLocalPosition, endPosition, seconds));
}

TweenHandle Tween::LocalMoveX(Transform& transform, float endX, float seconds) {
    return Create(AxisDef(transform, kLocalPosition, &Vector3::x, endX, seconds));
}

TweenHandle Tween::LocalMoveY(Transform& transform, float endY, float seconds) {
    return Create(AxisDef(transform, kLocalPosition, &Vector3::y, endY, seconds));
}

TweenHandle Tween::LocalMoveZ(Transform& transform, float endZ, float seconds) {
    return Create(AxisDef(transform, kLocalPosition, &Vector3::z, endZ, seconds));
}

TweenHandle Tween::LocalPath(Transform& transform, std::vector<Vector3> localPoints, float seconds) {
    // The tweened value is the fraction of the way travelled, 0 to 1.
    constexpr float kWholeWay = 1.0f;
    // std::function copies its callable, so the path is shared: copies of the setter use the same
    // points, and the path lives as long as the last of them.
    auto path = std::make_shared<const PolylinePath>(std::move(localPoints));
    Transform* t = &transform;
    // The getter ignores the transform, so the fraction starts at 0 wherever the object stands and
    // the first write puts it on the path. From() swaps the ends, 1 to 0, and so travels the path
    // backwards.
    return To<float>(
        transform.gameObject(), [] { return 0.0f; },
        [t, path](float fraction) { t->SetLocalPosition(path->PointAt(fraction)); }, kWholeWay, seconds);
}

TweenHandle Tween::Scale(Transform& transform, Vector3 endScale, float seconds) {
    return Create(VectorDef(transform, kLocalScale, endScale, seconds));
}

// The axes share an end value but start from their own, so an uneven scale evens out over the
// tween.
TweenHandle Tween::Scale(Transform& transform, float endUniformScale, float seconds) {
    return Scale(transform, Vector3{endUniformScale, endUniformScale, endUniformScale}, seconds);
}

TweenHandle Tween::ScaleX(Transform& transform, float endX, float seconds) {
    return Create(AxisDef(transform, kLocalScale, &Vector3::x, endX, seconds));
}

TweenHandle Tween::ScaleY(Transform& transform, float endY, float seconds) {
    return Create(AxisDef(transform, kLocalScale, &Vector3::y, endY, seconds));
}

TweenHandle Tween::ScaleZ(Transform& transform, float endZ, float seconds) {
    return Create(AxisDef(transform, kLocalScale, &Vector3::z, endZ, seconds));
}

TweenHandle Tween::Rotate(Transform& transform, Vector3 endDegrees, float seconds, RotateMode mode) {
    return Create(RotationDef(transform, kEulerAngles, endDegrees, seconds, mode));
}

TweenHandle Tween::LocalRotate(Transform& transform, Vector3 endDegrees, float seconds, RotateMode mode) {
    return Create(RotationDef(transform, kLocalEulerAngles, endDegrees, seconds, mode));
}

// Fails as Create does: after the error the caller gets an empty Sequence rather than a null to
// test for.
Sequence Tween::NewSequence() {
    TweenManager* manager = Manager();
    if (!manager) {
        Log::Error("Tween: no engine is running; the sequence does nothing");
        return {};
    }
    return manager->CreateSequence();
}

// Answers 0 without an engine and logs nothing, since there is nothing to kill then.
int Tween::KillTweensOf(const Object& target, bool complete) {
    TweenManager* manager = Manager();
    return manager ? manager->KillTweensOf(target.Id(), complete) : 0;
}

// Goes by the game object's id, so it also kills tweens made with To() on that object, not only
// those that animate this transform.
int Tween::KillTweensOf(const Transform& transform, bool complete) {
    return KillTweensOf(transform.gameObject(), complete);
}

}  // namespace engine
