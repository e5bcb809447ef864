#pragma once

#include <functional>

namespace engine {

class Engine;
class Window;

// Runs an engine on the real clock in a window until the player quits.
class InteractiveDriver final {
public:
    InteractiveDriver(Engine& engine, Window& window) : m_engine(engine), m_window(window) {}

    // `draw` runs after each frame, before the window is presented.
    void Run(const std::function<void()>& draw);

private:
    Engine& m_engine;
    Window& m_window;
};

}  // namespace engine
