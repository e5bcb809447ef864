/*
 * Drives coroutine routines through a real engine and compares the log they write with the order
 * expected. A test starts a routine on the shared host component, where its body runs up to its
 * first wait, then steps the engine in frames of 0.1 s until the wait is due. Besides the kinds of
 * wait, the tests cover how routines end: by finishing, by being stopped, by throwing, or with the
 * object that owns them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace {

using engine::Engine;
using engine::Routine;
using engine::Wait;

constexpr double kFrame = 0.1;  // large frames keep second counts readable

class Host final : public engine::Component {};

class RoutineTest : public ::testing::Test {
protected:
    // Members are initialised in declaration order, so the engine has to stand before host, whose
    // initializer creates an object in its scene.
    Engine m_engine;
    Host& host = *m_engine.scene().CreateGameObject("host").AddComponent<Host>();
    std::vector<std::string> log;

    void Frames(int count) {
        for (int i = 0; i < count; ++i) m_engine.Step(kFrame);
    }
};

// The wait and the mark are taken by value and so live in the coroutine frame across the
// suspension. The log is a reference and has to outlive the routine.
Routine WaitThenMark(Wait wait, std::vector<std::string>& log, std::string mark) {
    log.push_back("begin");
    co_yield std::move(wait);
    log.push_back(std::move(mark));
}

TEST_F(RoutineTest, RunsToItsFirstWaitInsideStart) {
    host.StartRoutine(WaitThenMark(Wait::NextFrame(), log, "after"));
    EXPECT_EQ(log, (std::vector<std::string>{"begin"}));
    Frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"begin", "after"}));
}

TEST_F(RoutineTest, GameSecondsFollowTheTimeScale) {
    host.StartRoutine(WaitThenMark(Wait::Seconds(0.25f), log, "done"));
    Frames(2);  // 0.2 s
    EXPECT_EQ(log.size(), 1u);
    m_engine.time().SetTimeScale(0.0f);
    Frames(50);
    EXPECT_EQ(log.size(), 1u) << "a paused game holds game-time waits";
    m_engine.time().SetTimeScale(1.0f);
    // Game time stood at 0.2 s through the 50 paused frames; this frame takes it to 0.3 s, past
    // the 0.25 s asked for.
    Frames(1);
    EXPECT_EQ(log.back(), "done");
}

TEST_F(RoutineTest, RealSecondsRunWhilePaused) {
    m_engine.time().SetTimeScale(0.0f);
    host.StartRoutine(WaitThenMark(Wait::RealSeconds(0.25f), log, "done"));
    Frames(2);
    EXPECT_EQ(log.size(), 1u);
    Frames(1);
    EXPECT_EQ(log.back(), "done");
}

TEST_F(RoutineTest, ZeroAndNegativeWaitsResumeOnTheNextFrameNeverInTheCall) {
    host.StartRoutine(WaitThenMark(Wait::Seconds(-3.0f), log, "negative"));
    host.StartRoutine(WaitThenMark(Wait::Seconds(0.0f), log, "zero"));
    // Two entries are the two "begin" marks, so neither wait was treated as already over inside
    // StartRoutine.
    EXPECT_EQ(log.size(), 2u);
    Frames(1);
    EXPECT_EQ(log.size(), 4u);
}

TEST_F(RoutineTest, ConditionIsCheckedEachFrame) {
    bool open = false;
    host.StartRoutine(WaitThenMark(Wait::Until([&] { return open; }), log, "open"));
    Frames(3);
    EXPECT_EQ(log.size(), 1u);
    open = true;
    Frames(1);
    EXPECT_EQ(log.back(), "open");
}

Routine Nested(std::vector<std::string>& log) {
    log.push_back("inner-begin");
    co_yield Wait::NextFrame();
    log.push_back("inner-end");
}

Routine Outer(std::vector<std::string>& log) {
    log.push_back("outer-begin");
    // Yielding a routine instead of a Wait suspends this one until the inner routine has finished.
    co_yield Nested(log);
    log.push_back("outer-end");
}

TEST_F(RoutineTest, NestedRoutineRunsToItsEndBeforeTheParentGoesOn) {
    host.StartRoutine(Outer(log));
    EXPECT_EQ(log, (std::vector<std::string>{"outer-begin", "inner-begin"}));
    // One frame serves both: the inner wait ends, and the outer routine resumes in that same frame
    // instead of losing another one.
    Frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"outer-begin", "inner-begin", "inner-end", "outer-end"}));
}

TEST_F(RoutineTest, EndOfFrameResumesInTheSameFrameAfterLateUpdate) {
    struct LateMarker final : engine::Component {
        std::vector<std::string>* log = nullptr;
        void LateUpdate() override { log->push_back("late"); }
    };
    auto* late = m_engine.scene().CreateGameObject("late").AddComponent<LateMarker>();
    late->log = &log;
    Frames(1);
    // Drops the "late" entry of the frame just run, so the log holds a single frame's order.
    log.clear();
    // Started outside a frame: resumes at the end of the next frame.
    host.StartRoutine(WaitThenMark(Wait::EndOfFrame(), log, "eof"));
    Frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"begin", "late", "eof"}));
}

TEST_F(RoutineTest, FixedStepWaitResumesAfterAFixedStep) {
    host.StartRoutine(WaitThenMark(Wait::FixedStep(), log, "fixed"));
    // Relies on a 0.1 s frame being long enough to contain at least one fixed step.
    Frames(1);
    EXPECT_EQ(log.back(), "fixed");
}

TEST_F(RoutineTest, StoppedRoutineNeverResumesAndItsFrameIsFreed) {
    auto flag = std::make_shared<int>(0);
    // The pointer comes in as a parameter because parameters are copied into the coroutine frame.
    // A capture would live in the lambda object, and the use count would then say nothing about
    // the frame.
    auto routine = [](std::shared_ptr<int> held) -> Routine {
        co_yield Wait::NextFrame();
        *held = 1;
    };
    const engine::RoutineId id = host.StartRoutine(routine(flag));
    EXPECT_EQ(flag.use_count(), 2);
    host.StopRoutine(id);
    EXPECT_EQ(flag.use_count(), 1) << "stopping destroys the coroutine frame";
    Frames(2);
    EXPECT_EQ(*flag, 0);
}

TEST_F(RoutineTest, DeactivatingOrDestroyingTheOwnerEndsItsRoutines) {
    host.StartRoutine(WaitThenMark(Wait::NextFrame(), log, "ran"));
    host.gameObject().SetActive(false);
    Frames(2);
    EXPECT_EQ(log.size(), 1u);
    host.gameObject().SetActive(true);
    host.StartRoutine(WaitThenMark(Wait::NextFrame(), log, "ran"));
    m_engine.scene().Destroy(host.gameObject());
    Frames(2);
    // Two "begin" entries and no "ran": each routine ended before its first wait was over.
    EXPECT_EQ(log.size(), 2u);
    EXPECT_EQ(m_engine.routines().RunningCount(), 0u);
}

TEST_F(RoutineTest, StartingOnAnInactiveObjectIsRefused) {
    engine::CapturingLogSink sink;
    host.gameObject().SetActive(false);
    // Id 0 is the answer to a refused start. The empty log shows that the body did not run even as
    // far as its first line.
    EXPECT_EQ(host.StartRoutine(WaitThenMark(Wait::NextFrame(), log, "x")), 0u);
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(sink.Contains(engine::LogSeverity::Warning, "inactive"));
}

TEST_F(RoutineTest, RoutineCanStopItselfAndDestroyItsOwner) {
    auto selfDestruct = [](Host& owner, std::vector<std::string>& out) -> Routine {
        co_yield Wait::NextFrame();
        owner.scene().Destroy(owner.gameObject());
        out.push_back("after-destroy");  // runs on: stop takes effect at the next wait
        co_yield Wait::NextFrame();
        out.push_back("never");
    };
    host.StartRoutine(selfDestruct(host, log));
    Frames(3);
    EXPECT_EQ(log, (std::vector<std::string>{"after-destroy"}));
}

TEST_F(RoutineTest, ManualSteppingYieldsEachWait) {
    Routine routine = Outer(log);
    // Here the test takes the engine's place: the first MoveNext stops at the yielded inner
    // routine, the second carries the outer one to its end and so returns false.
    ASSERT_TRUE(routine.MoveNext());
    EXPECT_EQ(routine.TakeCurrent().kind(), Wait::Kind::Nested);
    EXPECT_FALSE(routine.MoveNext());
    EXPECT_TRUE(routine.IsDone());
}

TEST_F(RoutineTest, FailureIsLoggedAndEndsOnlyThatRoutine) {
    engine::CapturingLogSink sink;
    auto failing = []() -> Routine {
        // The wait puts the throw inside a frame instead of inside StartRoutine, where the second
        // routine, started later, still has to get its turn.
        co_yield Wait::NextFrame();
        throw std::runtime_error("routine exploded");
    };
    host.StartRoutine(failing());
    host.StartRoutine(WaitThenMark(Wait::NextFrame(), log, "fine"));
    Frames(1);
    EXPECT_TRUE(sink.Contains(engine::LogSeverity::Error, "routine exploded"));
    EXPECT_EQ(log.back(), "fine");
}

}  // namespace
