/*
 * Routes a game's requests to the attached window's callbacks; with none set, the request goes
 * straight to the matching Report method and is stored as if a window had confirmed it.
 */
#include "engine/platform/WindowControl.h"

#include "engine/core/Engine.h"

namespace engine {

WindowControl& WindowControl::Of(Engine& engine) {
    return engine.AddService<WindowControl>();
}

void WindowControl::SetFullscreen(bool fullscreen) {
    if (m_backend.setFullscreen) {
        m_backend.setFullscreen(fullscreen);  // reports back what the window became
        return;
    }
    ReportFullscreen(fullscreen);
}

void WindowControl::SetWindowedSize(Size size) {
    if (size.width <= 0 || size.height <= 0) return;
    if (m_backend.setSize) {
        m_backend.setSize(size);
        return;
    }
    ReportWindowedSize(size);
}

void WindowControl::Attach(Backend backend, bool fullscreen, Size size) {
    m_backend = std::move(backend);
    m_fullscreen = fullscreen;
    m_size = size;
}

void WindowControl::ReportFullscreen(bool fullscreen) {
    // An unchanged report stops here, so listeners hear of real changes only. The new value is
    // stored before the event, so they read it back.
    if (fullscreen == m_fullscreen) return;
    m_fullscreen = fullscreen;
    m_changed.Raise();
}

void WindowControl::ReportWindowedSize(Size size) {
    if (size == m_size) return;
    m_size = size;
    m_changed.Raise();
}

}  // namespace engine
