#pragma once

#include <vector>

#include "engine/core/Vector2.h"
#include "engine/input/ButtonStates.h"
#include "engine/input/GamepadButton.h"

namespace engine {

// The connected gamepads, in the order they came. Buttons answer for any pad; the stick
// is the first pad's.
class GamepadSet final {
public:
    // A stick pushed less than this far reads as centred; beyond it the rest is rescaled to 0..1.
    static constexpr float kStickDeadZone = 0.2f;

    void BeginFrame();
    // Each answers whether it changed anything (a known pad connecting again does not).
    bool Connect(int pad);
    bool Disconnect(int pad);
    void SetStick(int pad, Vector2 value);
    // False when the button already changed this frame.
    bool ApplyButton(int pad, GamepadButton button, bool down);

    int count() const { return static_cast<int>(m_pads.size()); }
    Vector2 leftStick() const;
    bool IsHeld(GamepadButton button) const;
    bool WentDown(GamepadButton button) const;
    bool WentUp(GamepadButton button) const;

private:
    struct Pad {
        int id;
        Vector2 stick;
        ButtonStates buttons;
    };

    Pad* Find(int pad);

    std::vector<Pad> m_pads;
};

}  // namespace engine
