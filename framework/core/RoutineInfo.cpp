/*
 * Wraps a routine in a second one that advances it step by step and checks the running and paused
 * flags in between. Pause and Stop only set flags, so a wait already under way finishes first.
 */
#include "framework/core/RoutineInfo.h"

#include "framework/core/RoutineCtr.h"

namespace framework {

engine::RoutineId RoutineInfo::Start() {
    if (m_running) return 0;
    m_running = true;
    m_callFinishEvent = true;
    // The wrapper holds a shared pointer, keeping this object alive while it runs even if the
    // caller lets go.
    return RoutineCtr::DoRoutine(Wrapper(shared_from_this()));
}

engine::Routine RoutineInfo::Wrapper(std::shared_ptr<RoutineInfo> self) {
    while (self->m_running) {
        if (self->m_paused) {
            co_yield engine::Wait::NextFrame();
            continue;
        }
        if (!self->m_routine.MoveNext()) {
            self->m_running = false;
            break;
        }
        engine::Wait step = self->m_routine.TakeCurrent();
        co_yield std::move(step);
    }
    if (self->m_callFinishEvent) self->onFinished.Raise();
}

void RoutineInfo::Stop(bool callFinishEvent) {
    m_running = false;
    m_paused = false;
    m_callFinishEvent = callFinishEvent;
}

// Waits are taken but not waited for, so a two-second delay passes at once; the routine must
// therefore end by itself.
void RoutineInfo::RunToEnd(engine::Routine& routine) {
    while (routine.MoveNext()) {
        engine::Wait step = routine.TakeCurrent();
        if (std::unique_ptr<engine::Routine> nested = step.TakeNested()) RunToEnd(*nested);
    }
}

void RoutineInfo::ExecuteToEnd(bool callFinishEvent) {
    m_running = false;
    m_paused = false;
    // A wrapper still waiting will find m_running false and leave without raising onFinished a
    // second time.
    m_callFinishEvent = false;
    RunToEnd(m_routine);
    if (callFinishEvent) onFinished.Raise();
    // Comes last because it clears the subscribers that were just notified.
    Dispose();
}

void RoutineInfo::Dispose() {
    m_routine = engine::Routine();
    onFinished.Clear();
}

}  // namespace framework
