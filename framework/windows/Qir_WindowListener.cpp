/*
 * Keeps the window a listener belongs to in a handle and hands it back.
 */
#include "framework/windows/Qir_WindowListener.h"

#include "framework/windows/Qir_AWindow.h"

namespace framework {

Qir_AWindow* Qir_WindowListener::window() const {
    return m_window.Get();
}

void Qir_WindowListener::SetWindow(Qir_AWindow* window) {
    m_window = window;
}

}  // namespace framework
