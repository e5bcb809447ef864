#pragma once

#include <cstdint>
#include <vector>

namespace engine {

// Held buttons (keys) and the changes of the current frame. A button changes at most once
// a frame, so a press and a release that arrive together are each seen for a frame.
class ButtonStates final {
public:
    void BeginFrame();
    // False when the button already changed this frame: the caller keeps the change for
    // the next one. A press of a held button or a release of a free one changes nothing.
    bool Apply(int32_t button, bool down);

    bool IsHeld(int32_t button) const { return Contains(m_held, button); }
    bool WentDown(int32_t button) const { return Contains(m_wentDown, button); }
    bool WentUp(int32_t button) const { return Contains(m_wentUp, button); }

private:
    static bool Contains(const std::vector<int32_t>& buttons, int32_t button);

    // Few buttons are held at once: plain lists beat sets here.
    std::vector<int32_t> m_held;
    std::vector<int32_t> m_wentDown;
    std::vector<int32_t> m_wentUp;
};

}  // namespace engine
