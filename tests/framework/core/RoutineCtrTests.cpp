/*
 * Tests delayed actions and controllable coroutines, which advance only when the engine is
 * stepped. DelayDoAction covers the fire-and-forget case, while CreateRoutine returns an info
 * object that can be started, paused, stopped or run to its end at once. Several tests count
 * onFinished events, because a routine can end in more than one way and must report it at most
 * once.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "framework/core/RoutineCtr.h"
#include "framework/core/RoutineInfo.h"

namespace {

using engine::Routine;
using engine::Wait;
using framework::RoutineCtr;

constexpr double kFrame = 0.1;

class RoutineCtrTest : public ::testing::Test {
protected:
    engine::Engine m_engine;
    std::vector<std::string> log;
    void Frames(int n) {
        for (int i = 0; i < n; ++i) m_engine.Step(kFrame);
    }
};

TEST_F(RoutineCtrTest, NegativeDelayRunsOneFrameLaterNeverInsideTheCall) {
    int runs = 0;
    // A negative delay is treated as no wait, but the action still has to leave the caller's stack
    // first.
    RoutineCtr::DelayDoAction(-3.0f, [&] { ++runs; });
    EXPECT_EQ(runs, 0);
    Frames(1);
    EXPECT_EQ(runs, 1);
}

TEST_F(RoutineCtrTest, GameTimeDelayHoldsWhilePausedAndRealTimeDoesNot) {
    int gameRuns = 0, realRuns = 0;
    // At scale zero game time stands still, while five frames of 0.1 s carry real time past the
    // 0.15 s delay. Back at scale one, two frames give 0.2 s, enough for the held action.
    m_engine.time().SetTimeScale(0.0f);
    RoutineCtr::DelayDoAction(0.15f, [&] { ++gameRuns; });
    RoutineCtr::DelayDoAction(0.15f, true, [&] { ++realRuns; });
    Frames(5);
    EXPECT_EQ(gameRuns, 0);
    EXPECT_EQ(realRuns, 1);
    m_engine.time().SetTimeScale(1.0f);
    Frames(2);
    EXPECT_EQ(gameRuns, 1);
}

TEST_F(RoutineCtrTest, NullActionsAndRoutinesAreIgnored) {
    RoutineCtr::DelayDoAction(1.0f, nullptr);
    RoutineCtr::DelayDoActionNextFrame(nullptr);
    // For an empty routine, DoRoutine answers id 0 and CreateRoutine answers null, so callers can
    // tell that nothing was created.
    EXPECT_EQ(RoutineCtr::DoRoutine(Routine()), 0u);
    EXPECT_EQ(RoutineCtr::CreateRoutine(Routine()), nullptr);
}

TEST_F(RoutineCtrTest, RoutinesSurviveASceneLoad) {
    int runs = 0;
    RoutineCtr::DelayDoAction(0.25f, [&] { ++runs; });
    m_engine.scene().Unload();
    // The delay of 0.25 s has passed by the third frame, at 0.3 s.
    Frames(3);
    EXPECT_EQ(runs, 1);
}

// The long waits here and in OuterWithNested can only be passed by skipping them. The log is held
// by reference, so it has to outlive the coroutine.
Routine Inner(std::vector<std::string>& log) {
    log.push_back("inner-1");
    co_yield Wait::Seconds(100.0f);
    log.push_back("inner-2");
}

Routine OuterWithNested(std::vector<std::string>& log) {
    log.push_back("outer-1");
    co_yield Inner(log);
    log.push_back("outer-2");
    co_yield Wait::Seconds(100.0f);
    log.push_back("outer-3");
}

TEST_F(RoutineCtrTest, ExecuteToEndRunsNestedRoutinesDepthFirstAndFinishesOnce) {
    auto info = RoutineCtr::CreateRoutine(OuterWithNested(log));
    int finished = 0;
    info->onFinished.Subscribe([&] { ++finished; }).Release();
    // The routine was never started and no frame is stepped, so the call itself has to run all of
    // it and skip both 100 s waits.
    info->ExecuteToEnd(true);
    EXPECT_EQ(log, (std::vector<std::string>{"outer-1", "inner-1", "inner-2", "outer-2", "outer-3"}));
    EXPECT_EQ(finished, 1);
}

TEST_F(RoutineCtrTest, ExecuteToEndOfAStartedRoutineDoesNotFinishTwice) {
    auto info = RoutineCtr::CreateRoutine(OuterWithNested(log));
    int finished = 0;
    info->onFinished.Subscribe([&] { ++finished; }).Release();
    info->Start();
    // One frame leaves the routine inside the nested 100 s wait, so ExecuteToEnd has to resume
    // from the middle.
    Frames(1);
    info->ExecuteToEnd(true);
    // Further frames would reveal a second finish event from the scheduler still holding the
    // routine.
    Frames(2);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(log.back(), "outer-3");
}

// Never returns by itself, so a finish event can only come from Stop.
Routine Counter(int& steps) {
    for (;;) {
        ++steps;
        co_yield Wait::NextFrame();
    }
}

TEST_F(RoutineCtrTest, PauseHoldsAndStopEndsWithOrWithoutTheFinishEvent) {
    int steps = 0;
    auto info = RoutineCtr::CreateRoutine(Counter(steps));
    int finished = 0;
    info->onFinished.Subscribe([&] { ++finished; }).Release();
    info->Start();
    EXPECT_EQ(info->Start(), 0u) << "already running";
    Frames(2);
    // The count is compared with this snapshot because the test does not depend on how many steps
    // starting takes.
    const int before = steps;
    info->Pause();
    Frames(3);
    EXPECT_EQ(steps, before);
    info->Unpause();
    Frames(1);
    EXPECT_GT(steps, before);
    info->Stop(false);
    Frames(2);
    EXPECT_FALSE(info->isRunning());
    EXPECT_EQ(finished, 0);

    int otherSteps = 0;
    auto other = RoutineCtr::CreateRoutine(Counter(otherSteps));
    other->onFinished.Subscribe([&] { ++finished; }).Release();
    other->Start();
    // Both routines share the finished counter. Stop(false) left it at 0, so the 1 comes from this
    // call alone.
    other->Stop(true);
    Frames(2);
    EXPECT_EQ(finished, 1);
}

}  // namespace
