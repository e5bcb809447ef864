#pragma once

#include <functional>

#include "engine/core/EngineService.h"
#include "engine/core/Event.h"

namespace engine {

class Engine;

// What a game may ask of the window it runs in (full screen, the window's size) and hear
// back when the player changes them (F11, dragging the window's edge). Without a window
// (headless, tests) it keeps what was asked, so that it reads back.
class WindowControl final : public EngineService {
public:
    struct Size {
        int width = 0;  // window points
        int height = 0;
        bool operator==(const Size&) const = default;
    };
    // How the window carries out a request.
    struct Backend {
        std::function<void(bool fullscreen)> setFullscreen;
        std::function<void(Size size)> setSize;
    };

    // The engine's control, made on first use.
    static WindowControl& Of(Engine& engine);

    bool fullscreen() const { return m_fullscreen; }
    // The window's size while not in full screen.
    Size windowedSize() const { return m_size; }
    void SetFullscreen(bool fullscreen);
    void SetWindowedSize(Size size);
    // Raised after the mode or the windowed size changed, whoever changed it.
    Event<>& OnChanged() { return m_changed; }

    // The window's side: it carries out requests through `backend` and reports what it is.
    void Attach(Backend backend, bool fullscreen, Size size);
    void Detach() { m_backend = {}; }
    void ReportFullscreen(bool fullscreen);
    void ReportWindowedSize(Size size);

private:
    Backend m_backend;
    bool m_fullscreen = false;
    Size m_size;
    Event<> m_changed;
};

}  // namespace engine
