#pragma once

#include <functional>
#include <type_traits>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Vector3.h"
#include "engine/tween/RotateMode.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenHandle.h"
#include "engine/tween/TweenValue.h"
#include "engine/tween/TweenerDef.h"

namespace engine {

class GameObject;
class Transform;
class TweenManager;

// Creates tweens in the running engine's TweenManager (added on first use). Each call
// makes a tween that starts playing in the current frame's Tweens phase; configure it
// through the returned handle. Transform tweens are bound to the transform's game
// object: destroying it drops them silently, and KillTweensOf(object) kills them.
//
// Animating something else (a UI image's alpha or colour, a fill amount) takes one small
// adapter over To(): a target object, a getter, a setter. The target's destruction drops
// the tween before the getter or setter could touch it, so they may capture the target
// by reference:
//
//     TweenHandle Fade(Image& image, float endAlpha, float seconds) {
//         return Tween::To(image, [&image] { return image.color().a; },
//                          [&image](float a) { Color c = image.color(); c.a = a; image.SetColor(c); },
//                          endAlpha, seconds);
//     }
//
// To() animates float, Vector3 and Color values (the type of `endValue` decides).
class Tween final {
public:
    Tween() = delete;

    static TweenHandle Move(Transform& transform, Vector3 endPosition, float seconds);
    static TweenHandle MoveX(Transform& transform, float endX, float seconds);
    static TweenHandle MoveY(Transform& transform, float endY, float seconds);
    static TweenHandle MoveZ(Transform& transform, float endZ, float seconds);
    static TweenHandle LocalMove(Transform& transform, Vector3 endPosition, float seconds);
    static TweenHandle LocalMoveX(Transform& transform, float endX, float seconds);
    static TweenHandle LocalMoveY(Transform& transform, float endY, float seconds);
    static TweenHandle LocalMoveZ(Transform& transform, float endZ, float seconds);
    // Along straight segments through `localPoints` (the first included) at constant speed.
    static TweenHandle LocalPath(Transform& transform, std::vector<Vector3> localPoints, float seconds);

    // Local scale.
    static TweenHandle Scale(Transform& transform, Vector3 endScale, float seconds);
    static TweenHandle Scale(Transform& transform, float endUniformScale, float seconds);
    static TweenHandle ScaleX(Transform& transform, float endX, float seconds);
    static TweenHandle ScaleY(Transform& transform, float endY, float seconds);
    static TweenHandle ScaleZ(Transform& transform, float endZ, float seconds);

    // Euler degrees, world or local.
    static TweenHandle Rotate(Transform& transform, Vector3 endDegrees, float seconds,
                              RotateMode mode = RotateMode::Shortest);
    static TweenHandle LocalRotate(Transform& transform, Vector3 endDegrees, float seconds,
                                   RotateMode mode = RotateMode::Shortest);

    template <TweenableValue T>
    static TweenHandle To(const Object& target, std::type_identity_t<std::function<T()>> getter,
                          std::type_identity_t<std::function<void(T)>> setter, T endValue, float seconds) {
        TweenAccessor accessor{
            [getter = std::move(getter)] { return ToTweenValue(getter()); },
            [setter = std::move(setter)](const TweenValue& v) { setter(FromTweenValue<T>(v)); }};
        return Create({target.Id(), std::move(accessor), ToTweenValue(endValue), seconds});
    }

    static Sequence NewSequence();

    // See TweenManager::KillTweensOf. The transform form means its game object.
    static int KillTweensOf(const Object& target, bool complete = false);
    static int KillTweensOf(const Transform& transform, bool complete = false);

    // The running engine's manager; null outside an engine.
    static TweenManager* Manager();

private:
    static TweenHandle Create(TweenerDef def);
};

}  // namespace engine
