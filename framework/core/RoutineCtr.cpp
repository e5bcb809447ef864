/*
 * Turns delayed actions into small routines and starts them on the shared RoutineCtr component.
 * All the delay helpers end in DoRoutine, which answers 0 when nothing could be started.
 */
#include "framework/core/RoutineCtr.h"

#include <algorithm>

#include "framework/core/RoutineInfo.h"

namespace framework {
namespace {

// Both parameters are taken by value because they must live in the coroutine's frame until it
// resumes; references could dangle by then.
engine::Routine DelayRoutine(engine::Wait wait, std::function<void()> action) {
    co_yield std::move(wait);
    action();
}

}  // namespace

void RoutineCtr::DelayDoAction(float delay, std::function<void()> action) {
    DelayDoAction(delay, false, std::move(action));
}

void RoutineCtr::DelayDoAction(float delay, bool realtime, std::function<void()> action) {
    if (!action) return;
    // Negative delays count as zero: -2 waits 0 seconds, still by way of a routine.
    const float seconds = std::max(0.0f, delay);
    engine::Wait wait = realtime ? engine::Wait::RealSeconds(seconds) : engine::Wait::Seconds(seconds);
    DoRoutine(DelayRoutine(std::move(wait), std::move(action)));
}

void RoutineCtr::DelayDoActionNextFrame(std::function<void()> action) {
    if (!action) return;
    DoRoutine(DelayRoutine(engine::Wait::NextFrame(), std::move(action)));
}

engine::RoutineId RoutineCtr::DoRoutine(engine::Routine routine) {
    if (!routine.IsValid()) return 0;
    RoutineCtr* controller = Instance();
    return controller ? controller->StartRoutine(std::move(routine)) : 0;
}

std::shared_ptr<RoutineInfo> RoutineCtr::CreateRoutine(engine::Routine routine) {
    if (!routine.IsValid()) return nullptr;
    // Shared ownership is required here, because RoutineInfo::Start calls shared_from_this.
    return std::make_shared<RoutineInfo>(std::move(routine));
}

}  // namespace framework
