#include "engine/platform/InteractiveDriver.h"

#include <SDL.h>

#include <chrono>
#include <thread>

#include "engine/core/Engine.h"
#include "engine/core/FrameTimes.h"
#include "engine/input/Input.h"
#include "engine/platform/AppLifecycle.h"
#include "engine/platform/QuitSignals.h"
#include "engine/platform/Window.h"

namespace engine {

InteractiveDriver::InteractiveDriver(Engine& engine, Window& window) : m_engine(engine), m_window(window) {
    m_window.Connect(Input::Of(engine), AppLifecycle::Of(engine));
}

void InteractiveDriver::StartPacing() {
    m_pacingAsked = true;
}

// After a present, never before it: the frame that asked (the first with the main menu) goes
// out at once instead of waiting for the display.
void InteractiveDriver::PaceIfAsked() {
    if (!m_pacingAsked || m_pacer) return;
    m_window.SetVsync(true);
    m_pacer.emplace(m_window.refreshRate());
}

void InteractiveDriver::Run(const std::function<void()>& draw, FrameTimes* times) {
    const double ticksPerSecond = static_cast<double>(SDL_GetPerformanceFrequency());
    Uint64 last = SDL_GetPerformanceCounter();
    m_stopped = false;
    while (!m_stopped && !QuitSignals::Received() && m_window.PumpEvents()) {
        const Uint64 now = SDL_GetPerformanceCounter();
        // Time caps a long stall itself; here we only measure.
        m_engine.Step(static_cast<double>(now - last) / ticksPerSecond);
        last = now;
        if (draw) draw();
        m_window.Present();
        const double frameSeconds = static_cast<double>(SDL_GetPerformanceCounter() - now) / ticksPerSecond;
        if (times) times->Add(frameSeconds);
        if (m_onPresented) m_onPresented();
        PaceIfAsked();
        if (m_pacer && !m_stopped) std::this_thread::sleep_for(std::chrono::duration<double>(m_pacer->SleepAfter(frameSeconds)));
    }
    // However the run ended (the window closed, a signal, Stop), the game hears it quit once.
    AppLifecycle::Of(m_engine).Notify(AppEvent::Quit);
}

}  // namespace engine
