/*
 * Plays sequences frame by frame on the shared tween fixture and checks where the target stands at
 * chosen times. A sequence is first built from tweens, gaps and callbacks, then advanced with
 * Play, whose argument is added to the time already played. The tests cover placement on the
 * timeline, the moment start values are captured, looping and playing backwards, and the ways a
 * sequence ends: completed, killed, or dropped with a lost target.
 */
#include <string>
#include <vector>

#include "TweenTest.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"

namespace {

using engine::Ease;
using engine::GameObject;
using engine::LoopType;
using engine::Sequence;
using engine::Transform;
using engine::Tween;
using engine::TweenHandle;
using engine::Vector3;

using SequenceTest = TweenTest;

// Linear easing makes the expected position a plain fraction of the time played, independent of
// the default ease.
TweenHandle LinearMoveX(Transform& t, float endX, float seconds) {
    return Tween::MoveX(t, endX, seconds).SetEase(Ease::Linear);
}

TweenHandle LinearMoveY(Transform& t, float endY, float seconds) {
    return Tween::MoveY(t, endY, seconds).SetEase(Ease::Linear);
}

TEST_F(SequenceTest, AppendJoinIntervalAndCallbacksFollowTheTimeline) {
    std::vector<std::string> calls;
    Sequence sequence = Tween::NewSequence();
    // The moves in x and scale share 0..1, the gap fills 1..1.5 and the move in y runs 1.5..2.
    // InsertCallback takes an absolute time, so its place in the chain does not matter, while
    // AppendCallback lands at the current end, 2.
    sequence.Append(LinearMoveX(transform(), 1.0f, 1.0f))
        .Join(Tween::ScaleX(transform(), 2.0f, 1.0f).SetEase(Ease::Linear))
        .AppendInterval(0.5f)
        .Append(LinearMoveY(transform(), 1.0f, 0.5f))
        .InsertCallback(0.25f, [&] { calls.push_back("at 0.25"); })
        .AppendCallback([&] { calls.push_back("at the end"); });
    sequence.OnComplete([&] { calls.push_back("complete"); });
    EXPECT_FLOAT_EQ(sequence.Duration(), 2.0f);

    Play(0.25);
    EXPECT_EQ(calls, std::vector<std::string>{"at 0.25"});
    Play(0.25);
    EXPECT_FLOAT_EQ(transform().position().x, 0.5f);
    EXPECT_FLOAT_EQ(transform().localScale().x, 1.5f);
    EXPECT_EQ(transform().position().y, 0.0f);
    // Now at 1.5, where the gap ends: x is done and y is only about to start.
    Play(1.0);
    EXPECT_EQ(transform().position().x, 1.0f);
    EXPECT_EQ(transform().position().y, 0.0f);
    Play(0.25);
    EXPECT_FLOAT_EQ(transform().position().y, 0.5f);
    Play(0.25);
    EXPECT_EQ(transform().position().y, 1.0f);
    // The callback at the very end still runs before the sequence's own completion.
    EXPECT_EQ(calls, (std::vector<std::string>{"at 0.25", "at the end", "complete"}));
    EXPECT_FALSE(sequence.IsActive());
}

TEST_F(SequenceTest, InsertPlacesAtATimeAndPrependMovesEverythingLater) {
    Sequence sequence = Tween::NewSequence();
    // The insert occupies 0.5..1. Prepending 0.25 seconds shifts it to 0.75..1.25, which gives the
    // duration checked below.
    sequence.Insert(0.5f, LinearMoveX(transform(), 1.0f, 0.5f))
        .Prepend(LinearMoveY(transform(), 1.0f, 0.25f));
    EXPECT_FLOAT_EQ(sequence.Duration(), 1.25f);

    Play(0.25);
    EXPECT_EQ(transform().position().y, 1.0f);
    Play(0.5);
    EXPECT_EQ(transform().position().x, 0.0f);
    // Time 1.0 is 0.25 into the shifted tween of 0.5 seconds, so x is halfway.
    Play(0.25);
    EXPECT_FLOAT_EQ(transform().position().x, 0.5f);
}

TEST_F(SequenceTest, EachTweenTakesItsStartValueWhenTheTimelineReachesIt) {
    Sequence sequence = Tween::NewSequence();
    sequence.Append(LinearMoveX(transform(), 1.0f, 1.0f))
        .AppendInterval(1.0f)
        .Append(LinearMoveX(transform(), 3.0f, 1.0f));
    Play(1.5);
    // Moved during the gap, before the second move begins at 2.
    transform().SetPosition({2.0f, 0.0f, 0.0f});
    Play(1.0);
    // Halfway from 2 to 3. A start value taken when the sequence was built, 0, would give 1.5
    // here.
    EXPECT_FLOAT_EQ(transform().position().x, 2.5f);
}

TEST_F(SequenceTest, AKeptSequenceRestartsFromTheStartValuesItCaptured) {
    int completions = 0;
    Sequence sequence = Tween::NewSequence();
    sequence.Append(LinearMoveX(transform(), 3.0f, 1.0f)).Append(LinearMoveX(transform(), 5.0f, 1.0f));
    // Without this the sequence would be gone after completing, and Restart would have nothing to
    // act on.
    sequence.SetAutoKill(false).OnComplete([&] { ++completions; });
    Play(2.0);
    EXPECT_TRUE(sequence.IsComplete());
    EXPECT_EQ(transform().position().x, 5.0f);

    // A position neither tween has seen, so that Restart has to write the captured start and not
    // keep the current one.
    transform().SetPosition({10.0f, 0.0f, 0.0f});
    sequence.Restart();
    // The first tween's start, not the second's (3): children rewind latest first.
    EXPECT_EQ(transform().position().x, 0.0f);
    Play(0.5);
    EXPECT_FLOAT_EQ(transform().position().x, 1.5f);
    Play(1.5);
    EXPECT_EQ(transform().position().x, 5.0f);
    EXPECT_EQ(completions, 2);
    EXPECT_TRUE(sequence.IsActive());
}

TEST_F(SequenceTest, WholeSequencesLoopByRestartOrYoyo) {
    struct Case {
        LoopType type;
        float atOneAndAQuarter;
        float atTheEnd;
    };
    // At 1.25 the second round is 0.25 in: a restart shows 0.25, while a yoyo runs back from 1 and
    // shows 0.75.
    const Case cases[] = {{LoopType::Restart, 0.25f, 1.0f}, {LoopType::Yoyo, 0.75f, 0.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        // The start value is captured from the target, so what the previous case left behind has
        // to be cleared.
        transform().SetPosition(Vector3::Zero());
        int passes = 0, steps = 0;
        Sequence sequence = Tween::NewSequence();
        sequence.Append(LinearMoveX(transform(), 1.0f, 1.0f)).InsertCallback(0.5f, [&] { ++passes; });
        sequence.SetLoops(2, c.type).OnStepComplete([&] { ++steps; });
        Play(1.25);
        EXPECT_FLOAT_EQ(transform().position().x, c.atOneAndAQuarter);
        Play(0.75);
        EXPECT_EQ(transform().position().x, c.atTheEnd);
        // The callback at 0.5 is passed once in each round, also on the way back.
        EXPECT_EQ(passes, 2);
        EXPECT_EQ(steps, 2);
        EXPECT_FALSE(sequence.IsActive());
    }
}

TEST_F(SequenceTest, ANestedSequencePlaysForwardsAndBackInsideAYoyo) {
    Sequence inner = Tween::NewSequence();
    inner.Append(LinearMoveX(transform(), 1.0f, 1.0f));
    Sequence outer = Tween::NewSequence();
    outer.Append(inner).Append(LinearMoveY(transform(), 1.0f, 1.0f));
    outer.SetLoops(2, LoopType::Yoyo);

    Play(1.5);
    EXPECT_EQ(transform().position().x, 1.0f);
    EXPECT_FLOAT_EQ(transform().position().y, 0.5f);
    // Time 3.5 of 4 is 1.5 into the way back, which is timeline position 0.5: y has returned to 0
    // and the inner sequence is half undone.
    Play(2.0);
    EXPECT_FLOAT_EQ(transform().position().x, 0.5f);
    EXPECT_EQ(transform().position().y, 0.0f);
    Play(0.5);
    EXPECT_EQ(transform().position(), Vector3::Zero());
    // The inner sequence belongs to the outer one and ends with it.
    EXPECT_FALSE(inner.IsActive());
}

TEST_F(SequenceTest, PlayingBackPastATweensStartPutsItBackAtItsStartValue) {
    // Its start at 0.3 falls between frames, so no frame lands on it exactly.
    Sequence sequence = Tween::NewSequence();
    sequence.Insert(0.3f, LinearMoveX(transform(), 1.0f, 0.5f)).SetLoops(2, LoopType::Yoyo);
    // One round lasts 0.8, so 1.25 is position 1.6 - 1.25 = 0.35 on the way back, just 0.05 into
    // the tween.
    Play(1.25);
    EXPECT_GT(transform().position().x, 0.0f);
    // This frame steps from 0.35 to before 0.3, past the tween's start, so the start value has to
    // be written although the tween is no longer under the playhead.
    Play(kFrame);
    EXPECT_EQ(transform().position().x, 0.0f);
}

TEST_F(SequenceTest, UnscaledSequencesPlayWhileTheGameIsPaused) {
    bool completed = false;
    Sequence sequence = Tween::NewSequence();
    sequence.Append(Tween::Scale(transform(), 2.0f, 0.25f)).Join(LinearMoveX(transform(), 1.0f, 0.5f));
    // Set on the sequence alone; the children follow its clock.
    sequence.SetUnscaledTime().OnComplete([&] { completed = true; });
    m_engine.time().SetTimeScale(0.0f);
    Play(0.5);
    EXPECT_TRUE(completed);
    EXPECT_EQ(transform().localScale(), Vector3(2.0f, 2.0f, 2.0f));
}

TEST_F(SequenceTest, ALostTargetDropsTheWholeSequenceSilently) {
    GameObject& doomed = m_engine.scene().CreateGameObject("doomed");
    bool calledBack = false;
    Sequence sequence = Tween::NewSequence();
    sequence.Append(LinearMoveX(transform(), 1.0f, 1.0f)).Append(LinearMoveX(doomed.transform(), 1.0f, 1.0f));
    sequence.OnComplete([&] { calledBack = true; }).OnKill([&] { calledBack = true; });
    // Only the first tween has begun; the one on the doomed object is still waiting.
    Play(0.5);
    m_engine.scene().Destroy(doomed);
    Play(2.0);
    EXPECT_FALSE(sequence.IsActive());
    EXPECT_FALSE(calledBack);
    // The healthy first tween stops too, and its target stays where the last frame put it.
    EXPECT_FLOAT_EQ(transform().position().x, 0.5f);
    EXPECT_EQ(manager().ActiveCount(), 0u);
}

TEST_F(SequenceTest, KillTweensOfFindsASequenceByItsTargetNotByItsChildren) {
    GameObject& owner = m_engine.scene().CreateGameObject("owner");
    Sequence sequence = Tween::NewSequence();
    sequence.Append(LinearMoveX(transform(), 1.0f, 1.0f)).SetTarget(owner);
    EXPECT_EQ(Tween::KillTweensOf(transform()), 0);
    EXPECT_TRUE(sequence.IsActive());
    EXPECT_EQ(Tween::KillTweensOf(owner), 1);
    EXPECT_FALSE(sequence.IsActive());
    EXPECT_EQ(manager().ActiveCount(), 0u);
}

TEST_F(SequenceTest, ACallbackMayKillItsOwnSequence) {
    bool killed = false;
    Sequence sequence = Tween::NewSequence();
    // The callback sits at 1, between the two moves. It captures the sequence variable by
    // reference, so that variable has to live through the Play call.
    sequence.Append(LinearMoveX(transform(), 1.0f, 1.0f))
        .AppendCallback([&] { sequence.Kill(); })
        .Append(LinearMoveY(transform(), 1.0f, 1.0f));
    sequence.OnKill([&] { killed = true; });
    Play(2.0);
    EXPECT_TRUE(killed);
    EXPECT_EQ(transform().position().x, 1.0f);
    EXPECT_EQ(transform().position().y, 0.0f);
}

TEST_F(SequenceTest, StartedPiecesCannotBeAddedAndChildrenAreControlledThroughTheSequence) {
    engine::CapturingLogSink log;
    // This tween stays outside any sequence and so plays by itself.
    TweenHandle started = LinearMoveY(transform(), 1.0f, 1.0f);
    TweenHandle child = LinearMoveX(transform(), 1.0f, 1.0f);
    Sequence sequence = Tween::NewSequence();
    sequence.Append(child);
    Play(0.5);

    // Refused because the sequence has already started, so its duration stays 1.
    sequence.Append(LinearMoveY(transform(), 2.0f, 1.0f));
    EXPECT_FLOAT_EQ(sequence.Duration(), 1.0f);
    Sequence fresh = Tween::NewSequence();
    // One has already begun and the other already belongs to a sequence, so nothing is added.
    fresh.Append(started).Append(child);
    EXPECT_EQ(fresh.Duration(), 0.0f);
    child.Kill();
    EXPECT_TRUE(child.IsActive());
    // One warning for the late append, two for the pieces offered to the fresh sequence and one
    // for killing a child directly.
    EXPECT_EQ(log.Count(engine::LogSeverity::Warning), 4u);

    Play(0.5);
    EXPECT_EQ(transform().position().x, 1.0f);
}

}  // namespace
