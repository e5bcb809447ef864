#pragma once

#include <memory>
#include <string>

#include "engine/core/Color.h"

namespace engine {

struct WindowDef {
    std::string title = "Window";
    int width = 540;
    int height = 960;
    bool resizable = true;
};

// A desktop window with an SDL renderer (accelerated, else software). Open() fails
// cleanly when there is no display.
class Window final {
public:
    Window();
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // False with a log line when no window can be opened.
    bool Open(const WindowDef& def);
    bool IsOpen() const;
    // Handles window events; false once the player asked to quit.
    bool PumpEvents();
    void Clear(Color color);
    void Present();
    // The SDL renderer, for the render module (opaque here).
    void* NativeRenderer() const;

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

}  // namespace engine
