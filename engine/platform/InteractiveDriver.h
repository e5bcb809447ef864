#pragma once

#include <functional>
#include <optional>
#include <utility>

#include "engine/platform/FramePacer.h"

namespace engine {

class Engine;
class FrameTimes;
class Window;

// Runs an engine on the real clock in a window until the player quits (closing the window,
// SIGINT or SIGTERM). The window's events feed the engine's Input and AppLifecycle, and the
// end of the run raises the lifecycle's Quit while the engine still stands.
class InteractiveDriver final {
public:
    InteractiveDriver(Engine& engine, Window& window);

    // `draw` (optional) runs after each frame, before the window is presented. With a
    // RenderSystem on the window's renderer, the frame draws and presents itself. `times`
    // (optional) gets the work of each frame: the step, the drawing and the present.
    void Run(const std::function<void()>& draw = {}, FrameTimes* times = nullptr);
    // Runs after each frame is presented, before any wait for the display.
    void SetOnPresented(std::function<void()> onPresented) { m_onPresented = std::move(onPresented); }
    // From the next frame on, frames follow the display: vsync where the renderer has it and
    // a sleep for the rest of the refresh period otherwise. Until then frames go out as soon
    // as they are made (the start-up does not wait for the display, nor does the frame that
    // asks).
    void StartPacing();
    bool IsPacing() const { return m_pacer.has_value(); }
    // Ends Run after the frame in progress, without waiting for the display.
    void Stop() { m_stopped = true; }

private:
    void PaceIfAsked();

    Engine& m_engine;
    Window& m_window;
    bool m_stopped = false;
    bool m_pacingAsked = false;
    std::optional<FramePacer> m_pacer;
    std::function<void()> m_onPresented;
};

}  // namespace engine
