/*
 * Raises the signal of an app event; the quit flag is set first, so a repeated Quit is ignored.
 */
#include "engine/platform/AppLifecycle.h"

#include "engine/core/Engine.h"

namespace engine {

AppLifecycle& AppLifecycle::Of(Engine& engine) {
    return engine.AddService<AppLifecycle>();
}

void AppLifecycle::Notify(AppEvent event) {
    if (event == AppEvent::Quit) {
        if (m_quitRaised) return;
        m_quitRaised = true;
    }
    On(event).Raise();
}

}  // namespace engine
