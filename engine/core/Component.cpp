/*
 * Connects a component to its scene and engine: enable changes go to the scene, routines to the
 * engine under the component's packed id. StopAllRoutines finds them by that same id, so both
 * sides must use one key.
 */
#include "engine/core/Component.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace engine {

Component::~Component() = default;

Engine& Component::engine() const { return scene().engine(); }

Time& Component::time() const { return engine().time(); }

void Component::SetEnabled(bool enabled) {
    if (m_enabled == enabled) return;
    m_enabled = enabled;
    // The flag is stored even on an inactive object, but the scene hears of it only when the
    // object is active.
    if (IsDestroyed() || !m_gameObject->activeInHierarchy()) return;
    if (enabled) {
        scene().EnableComponent(*this);
    } else {
        scene().DisableComponent(*this);
    }
}

RoutineId Component::StartRoutine(Routine routine) {
    if (IsDestroyed() || !m_gameObject->activeInHierarchy()) {
        Log::Warning("Routine '" + m_gameObject->name() + "' couldn't be started because the game object is inactive");
        return 0;
    }
    return engine().StartRoutine(Id().Packed(), std::move(routine));
}

void Component::StopRoutine(RoutineId id) { engine().routines().Stop(id); }

void Component::StopAllRoutines() { engine().routines().StopAllOf(Id().Packed()); }

}  // namespace engine
