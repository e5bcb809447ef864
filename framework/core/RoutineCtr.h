#pragma once

#include <functional>
#include <memory>

#include "engine/routines/Routine.h"
#include "framework/core/SceneSingleton.h"

namespace framework {

class RoutineInfo;

// Delayed actions and routines for code that owns no component. They live as long
// as the RoutineCtr object, which survives scene loads.
class RoutineCtr final : public SceneSingleton<RoutineCtr> {
public:
    static void DelayDoAction(float delay, std::function<void()> action);
    // realtime: count unscaled seconds, so the action also runs in a paused game.
    static void DelayDoAction(float delay, bool realtime, std::function<void()> action);
    static void DelayDoActionNextFrame(std::function<void()> action);
    static engine::RoutineId DoRoutine(engine::Routine routine);
    // Not started yet; null for an invalid routine.
    static std::shared_ptr<RoutineInfo> CreateRoutine(engine::Routine routine);
};

}  // namespace framework
