#pragma once

#include <functional>

namespace engine {

class Engine;
class Window;

// Runs an engine on the real clock in a window until the player quits. The window's
// events feed the engine's Input and AppLifecycle.
class InteractiveDriver final {
public:
    InteractiveDriver(Engine& engine, Window& window);

    // `draw` (optional) runs after each frame, before the window is presented. With a
    // RenderSystem on the window's renderer, the frame draws and presents itself.
    void Run(const std::function<void()>& draw = {});

private:
    Engine& m_engine;
    Window& m_window;
};

}  // namespace engine
