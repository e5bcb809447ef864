#pragma once

#include "framework/windows/Qir_WindowListener.h"

namespace engine {
class Button;
}

namespace framework {

// Marks the button beside it as its window's close control: pressing it hides the window,
// after whatever the window's own code binds to the same button (which may hide it first),
// and the back key presses it while the window is on top. A window with a close control can
// therefore always be left, whether or not its code wires the button.
class Qir_WindowCloseControl final : public Qir_WindowListener {
public:
    // The button beside it; null when the template put the mark on an object without one.
    engine::Button* button() const;
    // Active, interactable and on a window that is not locked.
    bool CanPress() const;
    // What a tap on the button does, for the back key.
    void Press();

    void OnWindowInit() override;
};

}  // namespace framework
