#include <memory>
#include <string>
#include <vector>

#include "TweenTest.h"
#include "engine/core/Transform.h"

namespace {

using engine::Ease;
using engine::Engine;
using engine::GameObject;
using engine::Transform;
using engine::Tween;
using engine::TweenHandle;

// A target that is not a scene object, freed for real when it goes.
class Widget final : public engine::Object {};

using ControlTest = TweenTest;

// Records the callbacks of a tween by name.
struct CallbackLog {
    std::vector<std::string> calls;

    // The callbacks keep a pointer to this log, so it has to stay in place for as long as the
    // tween can still call them.
    void Attach(TweenHandle& tween) {
        tween.OnStart([this] { calls.push_back("start"); })
            .OnUpdate([this] { calls.push_back("update"); })
            .OnStepComplete([this] { calls.push_back("step"); })
            .OnComplete([this] { calls.push_back("complete"); })
            .OnKill([this] { calls.push_back("kill"); });
    }
};

TEST_F(ControlTest, CallbacksRunInOrderOverAPlay) {
    CallbackLog log;
    TweenHandle tween = TweenValue(1.0f, 2 * kFrame);
    log.Attach(tween);
    Play(1.0);
    // Two frames give two updates. Completion comes after the last step, and the automatic kill
    // comes last.
    EXPECT_EQ(log.calls, (std::vector<std::string>{"start", "update", "update", "step", "complete", "kill"}));
}

TEST_F(ControlTest, KillStopsWithoutCompletingUnlessAsked) {
    struct Case {
        bool complete;
        float expectedValue;
        std::vector<std::string> expectedCalls;
    };
    // Completing on kill first writes the end value, hence the extra update, step and complete
    // before the kill.
    const Case cases[] = {
        {false, 0.5f, {"kill"}},
        {true, 1.0f, {"update", "step", "complete", "kill"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.complete);
        m_value = 0.0f;
        CallbackLog log;
        TweenHandle tween = TweenValue(1.0f, 1.0f).SetEase(Ease::Linear);
        Play(0.5);
        // Attached halfway, so the log holds only what Kill itself triggers and not the start or
        // the earlier updates.
        log.Attach(tween);
        tween.Kill(c.complete);
        EXPECT_FALSE(tween.IsActive());
        EXPECT_EQ(log.calls, c.expectedCalls);
        // Plays past the normal end to show that a killed tween writes nothing more.
        Play(1.0);
        EXPECT_FLOAT_EQ(m_value, c.expectedValue);
    }
}

TEST_F(ControlTest, KillTweensOfKillsOnlyThatTargetsTweens) {
    GameObject& other = m_engine.scene().CreateGameObject("other");
    TweenHandle mine = Tween::MoveX(transform(), 4.0f, 1.0f);
    TweenHandle mineToo = Tween::ScaleY(transform(), 4.0f, 1.0f);
    TweenHandle theirs = Tween::MoveX(other.transform(), 4.0f, 1.0f);
    bool completed = false;
    mine.OnComplete([&] { completed = true; });
    Play(0.5);

    EXPECT_EQ(Tween::KillTweensOf(transform()), 2);
    EXPECT_FALSE(mine.IsActive());
    EXPECT_FALSE(mineToo.IsActive());
    // Without the second argument, killing by target does not complete the tweens.
    EXPECT_FALSE(completed);
    EXPECT_TRUE(theirs.IsPlaying());

    EXPECT_EQ(Tween::KillTweensOf(other, true), 1);
    EXPECT_EQ(other.transform().position().x, 4.0f);
}

// Tweens are found by target through an index that may hold slots since released, reused
// by another target's tween, or swept while many short tweens came and went.
TEST_F(ControlTest, KillTweensOfFindsTheTargetsTweensAfterSlotsWereReused) {
    GameObject& other = m_engine.scene().CreateGameObject("other");
    TweenHandle first = Tween::MoveX(transform(), 4.0f, 1.0f);
    first.Kill();
    TweenHandle reused = Tween::MoveX(other.transform(), 4.0f, 100.0f);
    EXPECT_EQ(Tween::KillTweensOf(transform()), 0);
    EXPECT_TRUE(reused.IsPlaying());

    TweenHandle mine = Tween::MoveY(transform(), 4.0f, 100.0f);
    for (int i = 0; i < 300; ++i) {
        GameObject& passing = m_engine.scene().CreateGameObject("passing");
        Tween::MoveX(passing.transform(), 1.0f, kFrame);
        Play(kFrame);
    }
    EXPECT_EQ(Tween::KillTweensOf(other), 1);
    EXPECT_EQ(Tween::KillTweensOf(transform()), 1);
    EXPECT_FALSE(mine.IsActive());
    EXPECT_EQ(manager().ActiveCount(), 0u);
}

TEST_F(ControlTest, DestroyedTargetsDropTheirTweensWithoutAnyCallback) {
    auto widget = std::make_unique<Widget>();
    int writes = 0;
    CallbackLog log;
    TweenHandle objectTween = Tween::MoveX(transform(), 4.0f, 1.0f);
    TweenHandle widgetTween = Tween::To(
        *widget, [] { return 0.0f; }, [&](float) { ++writes; }, 1.0f, 1.0f);
    log.Attach(objectTween);
    log.Attach(widgetTween);
    Play(0.5);
    // Drops the start and update entries of the first half, so that anything logged later would
    // come from the loss of the targets.
    log.calls.clear();
    const int writesBefore = writes;

    m_engine.scene().Destroy(m_object);
    widget.reset();
    Play(1.0);
    EXPECT_FALSE(objectTween.IsActive());
    EXPECT_FALSE(widgetTween.IsActive());
    EXPECT_EQ(writes, writesBefore);
    EXPECT_TRUE(log.calls.empty());
    EXPECT_EQ(manager().ActiveCount(), 0u);
}

// Targets are looked up only after some object went, so tweens that write nothing (paused,
// or completed and kept) must still go with a target destroyed after many quiet frames.
TEST_F(ControlTest, TweensThatWriteNothingStillGoWithTheirTarget) {
    GameObject& kept = m_engine.scene().CreateGameObject("kept");
    GameObject& paused = m_engine.scene().CreateGameObject("paused");
    TweenHandle keptTween = Tween::MoveX(kept.transform(), 4.0f, kFrame).SetAutoKill(false);
    TweenHandle pausedTween = Tween::MoveX(paused.transform(), 4.0f, 1.0f);
    TweenHandle bystander = Tween::MoveX(transform(), 4.0f, 10.0f);
    Play(0.25);
    pausedTween.Pause();
    Play(1.0);
    ASSERT_TRUE(keptTween.IsComplete());

    m_engine.scene().Destroy(kept);
    Play(1.0);
    EXPECT_FALSE(keptTween.IsActive());
    EXPECT_TRUE(pausedTween.IsActive());

    m_engine.scene().Destroy(paused);
    Play(1.0);
    EXPECT_FALSE(pausedTween.IsActive());
    EXPECT_TRUE(bystander.IsPlaying());
}

TEST_F(ControlTest, TargetDestroyedInsideACallbackIsNeverWrittenAfter) {
    auto widget = std::make_unique<Widget>();
    int writes = 0;
    TweenHandle tween = Tween::To(
        *widget, [] { return 0.0f; }, [&](float) { ++writes; }, 1.0f, 1.0f);
    // Start callbacks run before the first write, so the target is already gone when that write
    // would be due, and the count stays 0.
    tween.OnStart([&] { widget.reset(); });
    Play(0.5);
    EXPECT_EQ(writes, 0);
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(ControlTest, PauseHoldsPlayResumesRewindReturnsToTheStart) {
    TweenHandle tween = TweenValue(1.0f, 1.0f).SetEase(Ease::Linear);
    Play(0.25);
    tween.Pause();
    Play(0.5);
    EXPECT_FLOAT_EQ(m_value, 0.25f);
    EXPECT_FALSE(tween.IsPlaying());
    tween.Play();
    Play(0.25);
    EXPECT_FLOAT_EQ(m_value, 0.5f);

    tween.Rewind();
    EXPECT_EQ(m_value, 0.0f);
    // Rewind also leaves the tween paused, so further time does not move it.
    Play(0.5);
    EXPECT_EQ(m_value, 0.0f);
    EXPECT_FLOAT_EQ(tween.Elapsed(), 0.0f);
}

TEST_F(ControlTest, AutoKillOffKeepsACompletedTweenForRestart) {
    int completions = 0;
    TweenHandle tween =
        TweenValue(1.0f, 1.0f).SetEase(Ease::Linear).SetDelay(0.5f).SetAutoKill(false).OnComplete([&] {
            ++completions;
        });
    // Delay and tween take 1.5 seconds, so this runs past the end. The tween stays alive but no
    // longer plays.
    Play(2.0);
    EXPECT_TRUE(tween.IsActive());
    EXPECT_TRUE(tween.IsComplete());
    EXPECT_FALSE(tween.IsPlaying());

    m_value = 7.0f;
    tween.Restart();
    EXPECT_EQ(m_value, 0.0f);  // the start value captured on the first play
    Play(0.5);
    EXPECT_EQ(m_value, 0.0f);  // the delay again
    // With the 0.5 seconds of delay used up, this is the whole tween once more.
    Play(1.0);
    EXPECT_EQ(m_value, 1.0f);
    EXPECT_EQ(completions, 2);
}

TEST_F(ControlTest, ElapsedAndDurationCountLoopsOrOneRound) {
    TweenHandle tween = TweenValue(1.0f, 1.0f).SetLoops(3).SetDelay(0.5f);
    // The delay does not count: 2.0 - 0.5 = 1.5 in total, which is 0.5 into the second round.
    Play(2.0);
    EXPECT_FLOAT_EQ(tween.Elapsed(), 1.5f);
    EXPECT_FLOAT_EQ(tween.Elapsed(false), 0.5f);
    EXPECT_FLOAT_EQ(tween.Duration(), 3.0f);
    EXPECT_FLOAT_EQ(tween.Duration(false), 1.0f);
}

TEST_F(ControlTest, CallbacksMayKillTheirOwnTweenAndOthers) {
    CallbackLog log;
    TweenHandle victim = Tween::MoveX(transform(), 4.0f, 1.0f);
    TweenHandle self = TweenValue(1.0f, 1.0f);
    log.Attach(self);
    // This replaces the update callback set by Attach, which is why it logs "update" itself.
    self.OnUpdate([&] {
        log.calls.push_back("update");
        victim.Kill();
        self.Kill();
    });
    Play(0.5);
    // Killing itself during the update ends the tween with no step or completion.
    EXPECT_EQ(log.calls, (std::vector<std::string>{"start", "update", "kill"}));
    EXPECT_FALSE(victim.IsActive());
    EXPECT_EQ(manager().ActiveCount(), 0u);
}

TEST_F(ControlTest, ACompletionCallbackMayRestartItsOwnTween) {
    int plays = 0;
    TweenHandle tween = TweenValue(1.0f, 0.5f);
    tween.OnComplete([&] {
        if (++plays < 3)
            tween.Restart();
    });
    // The tween finishes at 0.5 and again at 1.0, and both times restarts itself. The third finish
    // is left alone, so the automatic kill applies.
    Play(1.0);
    EXPECT_TRUE(tween.IsPlaying());
    Play(0.5);
    EXPECT_EQ(plays, 3);
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(ControlTest, CallbacksMayCreateTweensThatStartMovingTheNextFrame) {
    constexpr int kChained = 64;
    std::vector<Transform*> movers;
    TweenHandle creator = TweenValue(1.0f, kFrame);
    // Free slots above the creator: the new tweens land where this frame's walk is still to go.
    std::vector<TweenHandle> placeholders;
    for (int i = 0; i < kChained; ++i) placeholders.push_back(TweenValue(1.0f, 1.0f));
    // Killing them hands their slots back for the tweens that the callback creates.
    for (TweenHandle& placeholder : placeholders) placeholder.Kill();
    creator.OnComplete([&] {
        for (int i = 0; i < kChained; ++i) {
            Transform& mover = m_engine.scene().CreateGameObject("mover").transform();
            Tween::MoveX(mover, 8.0f, 1.0f).SetEase(Ease::Linear);
            // The pointers are used after more objects are made, so a Transform must keep its
            // address while the scene grows.
            movers.push_back(&mover);
        }
    });
    Play(kFrame);
    ASSERT_EQ(movers.size(), static_cast<size_t>(kChained));
    // The new tweens must not advance in the frame that created them, even from slots the update
    // has yet to visit.
    EXPECT_EQ(movers.front()->position().x, 0.0f);
    Play(kFrame);
    // One frame is an eighth of a second, so a move of 8 units per second has reached 1.
    for (const Transform* mover : movers) EXPECT_EQ(mover->position().x, 1.0f);
}

TEST_F(ControlTest, AStaleHandleNeverReachesTheTweenThatReusedItsSlot) {
    TweenHandle first = TweenValue(1.0f, 1.0f);
    first.Kill();
    TweenHandle second = TweenValue(1.0f, 1.0f);
    // If the slot were not reused, the checks below would prove nothing, so the test stops here.
    ASSERT_EQ(first.Id().index, second.Id().index);
    first.Kill();
    // Had this reached the second tween, its duration would be 5 and not 1.
    first.SetLoops(5);
    EXPECT_FALSE(first.IsActive());
    EXPECT_TRUE(second.IsActive());
    EXPECT_FLOAT_EQ(second.Duration(), 1.0f);
}

TEST(TweenHandleTest, HandlesOutliveTheirEngineAndAnEmptyHandleDoesNothing) {
    TweenHandle survivor;
    {
        // The inner scope destroys the engine while the handle lives on. The test uses no fixture,
        // so this is the only engine it sets up.
        Engine engine;
        GameObject& object = engine.scene().CreateGameObject("short-lived");
        survivor = Tween::MoveX(object.transform(), 1.0f, 1.0f);
        ASSERT_TRUE(survivor.IsActive());
    }
    EXPECT_FALSE(survivor.IsActive());
    // Calls on a handle whose engine is gone have to be harmless, chained ones included.
    survivor.Kill(true);
    survivor.SetEase(Ease::Linear).Restart();

    TweenHandle empty;
    empty.Kill();
    EXPECT_FALSE(empty.IsActive());
    EXPECT_EQ(empty.Duration(), 0.0f);
}

}  // namespace
