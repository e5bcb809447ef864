#pragma once

#include "engine/core/Component.h"
#include "engine/core/Vector2.h"

namespace engine {
class ComponentRegistry;
class Input;
}  // namespace engine

namespace hushvale {

// The arrow keys, WASD and a gamepad's left stick and d-pad as a second joystick: each frame
// they raise the same begin / move / end notifications the on-screen stick sends, so the
// controlled character has one way of being steered. Only an active object listens, so it
// sits on the character it steers.
class KeyboardMoveInput final : public engine::Component {
public:
    static void Register(engine::ComponentRegistry& registry);

    // Keys and d-pad count 1 per axis, the stick as far as it leans; no longer than 1, so a
    // diagonal is no faster than a straight line.
    static engine::Vector2 Direction(const engine::Input& input);

protected:
    void Update() override;
    void OnDisable() override;

private:
    bool m_moving = false;
};

}  // namespace hushvale
