/*
 * Tracks the connected pads by id and gives each its own ButtonStates, so one pad's press never
 * delays the same button on another. BeginFrame has to run before a frame's button changes are
 * applied, or last frame's changes would block them. The stick is read from the front entry, so
 * when that pad disconnects the next oldest takes over.
 */
#include "engine/input/GamepadSet.h"

#include <algorithm>

namespace engine {
namespace {

int32_t Code(GamepadButton button) {
    return static_cast<int32_t>(button);
}

}  // namespace

void GamepadSet::BeginFrame() {
    for (Pad& pad : m_pads) pad.buttons.BeginFrame();
}

bool GamepadSet::Connect(int pad) {
    if (Find(pad))
        return false;
    m_pads.push_back({pad, {}, {}});
    return true;
}

bool GamepadSet::Disconnect(int pad) {
    return std::erase_if(m_pads, [pad](const Pad& known) { return known.id == pad; }) > 0;
}

void GamepadSet::SetStick(int pad, Vector2 value) {
    if (Pad* known = Find(pad))
        known->stick = value;
}

bool GamepadSet::ApplyButton(int pad, GamepadButton button, bool down) {
    Pad* known = Find(pad);
    // An unknown pad answers true, so the caller drops the event instead of keeping it for later
    // frames.
    return !known || known->buttons.Apply(Code(button), down);
}

Vector2 GamepadSet::leftStick() const {
    if (m_pads.empty())
        return {};
    const Vector2 raw = m_pads.front().stick;
    const float length = raw.Length();
    if (length <= kStickDeadZone)
        return {};
    // Starts from 0 at the dead zone's edge, so the value does not jump there: a length of 0.6
    // gives (0.6 - 0.2) / 0.8 = 0.5. The cap is for diagonals, as (1, 1) has length 1.41 and comes
    // out at 1.
    const float rescaled = std::min((length - kStickDeadZone) / (1.0f - kStickDeadZone), 1.0f);
    return raw * (rescaled / length);
}

bool GamepadSet::IsHeld(GamepadButton button) const {
    return std::any_of(m_pads.begin(), m_pads.end(),
                       [button](const Pad& p) { return p.buttons.IsHeld(Code(button)); });
}

bool GamepadSet::WentDown(GamepadButton button) const {
    return std::any_of(m_pads.begin(), m_pads.end(),
                       [button](const Pad& p) { return p.buttons.WentDown(Code(button)); });
}

bool GamepadSet::WentUp(GamepadButton button) const {
    return std::any_of(m_pads.begin(), m_pads.end(),
                       [button](const Pad& p) { return p.buttons.WentUp(Code(button)); });
}

// The pointer leads into the vector, so use it before a pad is added or erased.
GamepadSet::Pad* GamepadSet::Find(int pad) {
    const auto found =
        std::find_if(m_pads.begin(), m_pads.end(), [pad](const Pad& known) { return known.id == pad; });
    return found == m_pads.end() ? nullptr : &*found;
}

}  // namespace engine
