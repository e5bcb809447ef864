/*
 * Keeps held buttons and the frame's presses and releases in three lists; Apply edits them and
 * BeginFrame empties just the two change lists, so held buttons carry over.
 */
#include "engine/input/ButtonStates.h"

#include <algorithm>

namespace engine {

void ButtonStates::BeginFrame() {
    m_wentDown.clear();
    m_wentUp.clear();
}

bool ButtonStates::Apply(int32_t button, bool down) {
    // Tested before the held state, so even a redundant event of a button that already changed is
    // put off and its events stay in order.
    if (WentDown(button) || WentUp(button))
        return false;
    if (down == IsHeld(button))
        return true;
    if (down) {
        m_held.push_back(button);
        m_wentDown.push_back(button);
    } else {
        std::erase(m_held, button);
        m_wentUp.push_back(button);
    }
    return true;
}

bool ButtonStates::Contains(const std::vector<int32_t>& buttons, int32_t button) {
    return std::find(buttons.begin(), buttons.end(), button) != buttons.end();
}

}  // namespace engine
