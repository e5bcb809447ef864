#pragma once

#include <array>

#include "engine/core/EngineService.h"
#include "engine/core/Event.h"

namespace engine {

class Engine;

// What happens to the application as a whole. The game hooks these: pause its sound
// when focus goes, save when it is minimised or quits. On a phone, going to the
// background arrives as Minimised and coming back as Restored.
enum class AppEvent { FocusLost, FocusGained, Minimised, Restored, Quit };

class AppLifecycle final : public EngineService {
public:
    static constexpr size_t kEventCount = static_cast<size_t>(AppEvent::Quit) + 1;

    // The engine's lifecycle, created on first use.
    static AppLifecycle& Of(Engine& engine);

    Event<>& On(AppEvent event) { return m_events[static_cast<size_t>(event)]; }
    // Raised by the platform layer (or a test) when it happens. Quit is raised once, however
    // many ways the run ends at once (a close request, a signal, the end of a headless run).
    void Notify(AppEvent event);
    bool HasQuit() const { return m_quitRaised; }

private:
    std::array<Event<>, kEventCount> m_events;
    bool m_quitRaised = false;
};

}  // namespace engine
