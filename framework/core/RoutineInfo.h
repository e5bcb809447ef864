#pragma once

#include <memory>

#include "engine/core/Event.h"
#include "engine/routines/Routine.h"
#include "engine/routines/RoutineScheduler.h"

namespace framework {

// A routine that can be paused, stopped or run to its end at once. It runs on the
// RoutineCtr, one step per wait of the wrapped routine.
class RoutineInfo final : public std::enable_shared_from_this<RoutineInfo> {
public:
    explicit RoutineInfo(engine::Routine routine) : m_routine(std::move(routine)) {}

    // Answers 0 when it is already running.
    engine::RoutineId Start();
    void Pause() { m_paused = true; }
    void Unpause() { m_paused = false; }
    // The routine ends at its next step; onFinished runs only if asked.
    void Stop(bool callFinishEvent);
    // Runs the routine and every routine it yields depth first, synchronously.
    void ExecuteToEnd(bool callFinishEvent);
    void Dispose();

    bool isRunning() const { return m_running; }
    bool isPaused() const { return m_paused; }

    engine::Event<> onFinished;

private:
    static engine::Routine Wrapper(std::shared_ptr<RoutineInfo> self);
    static void RunToEnd(engine::Routine& routine);

    engine::Routine m_routine;
    bool m_running = false;
    bool m_paused = false;
    bool m_callFinishEvent = false;
};

}  // namespace framework
