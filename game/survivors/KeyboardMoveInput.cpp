/*
 * Turns held keys, the d-pad and the left stick into move notifications. Direction adds the
 * sources up and limits the length; Update compares the result with m_moving, the state of the
 * frame before, to tell a begin from a continued move and an end. OnDisable closes a move that is
 * still open.
 */
#include "game/survivors/KeyboardMoveInput.h"

#include "engine/input/Input.h"
#include "engine/resources/ComponentRegistry.h"
#include "game/match/GameResponse.h"

namespace hushvale {
namespace {

using engine::GamepadButton;
using engine::Key;

struct Axis {
    Key key;
    Key altKey;
    GamepadButton pad;
};

constexpr Axis kLeft{Key::Left, Key::A, GamepadButton::DpadLeft};
constexpr Axis kRight{Key::Right, Key::D, GamepadButton::DpadRight};
constexpr Axis kDown{Key::Down, Key::S, GamepadButton::DpadDown};
constexpr Axis kUp{Key::Up, Key::W, GamepadButton::DpadUp};

// Several bindings held for one direction still give 1, not a sum.
float Held(const engine::Input& input, const Axis& axis) {
    return input.GetKey(axis.key) || input.GetKey(axis.altKey) || input.GetGamepadButton(axis.pad) ? 1.0f
                                                                                                   : 0.0f;
}

}  // namespace

void KeyboardMoveInput::Register(engine::ComponentRegistry& registry) {
    registry.Register<KeyboardMoveInput>("KeyboardMoveInput");
}

engine::Vector2 KeyboardMoveInput::Direction(const engine::Input& input) {
    // Opposite directions held together cancel out to 0.
    const engine::Vector2 pressed{Held(input, kRight) - Held(input, kLeft),
                                  Held(input, kUp) - Held(input, kDown)};
    const engine::Vector2 direction = pressed + input.leftStick();
    const float length = direction.Length();
    // Right and up give (1, 1) with length 1.41, cut to about (0.71, 0.71). A stick leaning 0.4
    // keeps its 0.4, and a zero vector is never divided.
    return length > 1.0f ? direction / length : direction;
}

void KeyboardMoveInput::Update() {
    const engine::Vector2 direction = Direction(engine::Input::Of(engine()));
    const bool moving = direction.SqrLength() > engine::Vector2::kEpsilon;
    // Begin is raised ahead of the same frame's move, so listeners hear them in that order.
    if (moving && !m_moving) GameResponse::OnUserBeginMove.Raise();
    if (moving) GameResponse::OnUserMove.Raise(direction.x, direction.y);
    if (!moving && m_moving) GameResponse::OnUserEndMove.Raise();
    m_moving = moving;
}

void KeyboardMoveInput::OnDisable() {
    // Listeners that heard a begin get their end here, as a disabled component has no further
    // Update to raise it.
    if (m_moving) GameResponse::OnUserEndMove.Raise();
    m_moving = false;
}

}  // namespace hushvale
