#pragma once

#include <string_view>

#include "engine/core/Vector3.h"
#include "framework/core/SceneSingleton.h"

namespace engine {
class FrameAnimator;
class Transform;
}  // namespace engine

namespace hushvale {

// The pool of named one-shot effects of the match map, made at boot and never grown: a
// request while every copy of a name is busy shows nothing.
class GameEffController final : public framework::SceneSingleton<GameEffController> {
public:
    // For `second` seconds, or until its animation ends when `second` is 0 or less. Null when
    // the name is unknown or every copy is busy.
    engine::FrameAnimator* PlayEff(std::string_view effName, engine::Vector3 pos, int second);
    // A still effect; with `second` 0 or less it stays until its user hides it.
    engine::Transform* PlayStaticEff(std::string_view effName, engine::Vector3 pos, int second);
    // Plays at `localPos` under `followObj` until its animation ends.
    void PlayFollowEff(engine::Transform& followObj, std::string_view effName, engine::Vector3 localPos);

protected:
    void OnInit() override;
};

}  // namespace hushvale
