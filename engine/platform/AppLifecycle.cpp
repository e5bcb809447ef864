/*
 * Gets the lifecycle from the engine's services, so repeated calls share one.
 */
#include "engine/platform/AppLifecycle.h"

#include "engine/core/Engine.h"

namespace engine {

AppLifecycle& AppLifecycle::Of(Engine& engine) {
    return engine.AddService<AppLifecycle>();
}

}  // namespace engine
