/*
 * Steps the engine by the measured time between frames until the window reports a quit or Stop is
 * called. Each pass pumps events first, so input reaches the step of the same frame.
 */
#include "engine/platform/InteractiveDriver.h"

#include <SDL.h>

#include "engine/core/Engine.h"
#include "engine/core/FrameTimes.h"
#include "engine/input/Input.h"
#include "engine/platform/AppLifecycle.h"
#include "engine/platform/Window.h"

namespace engine {

InteractiveDriver::InteractiveDriver(Engine& engine, Window& window) : m_engine(engine), m_window(window) {
    m_window.Connect(Input::Of(engine), AppLifecycle::Of(engine));
}

void InteractiveDriver::Run(const std::function<void()>& draw, FrameTimes* times) {
    const double ticksPerSecond = static_cast<double>(SDL_GetPerformanceFrequency());
    Uint64 last = SDL_GetPerformanceCounter();
    // Cleared here, so a Stop called before Run has no effect.
    m_stopped = false;
    while (!m_stopped && m_window.PumpEvents()) {
        const Uint64 now = SDL_GetPerformanceCounter();
        // Time caps a long stall itself; here we only measure.
        m_engine.Step(static_cast<double>(now - last) / ticksPerSecond);
        // Uses the reading from before the step, so the next delta also covers this frame's step,
        // drawing and present.
        last = now;
        if (draw) draw();
        m_window.Present();
        if (times) times->Add(static_cast<double>(SDL_GetPerformanceCounter() - now) / ticksPerSecond);
    }
}

}  // namespace engine
