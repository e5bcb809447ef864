/*
 * Plays tweens on a real engine in fixed frames and checks the values they write, the callbacks
 * they fire and whether their handle is still active. A test sets a start value on the fixture's
 * float or transform, builds and configures the tween before its first frame, and then alternates
 * Play with checks. Play rounds to whole frames of 0.125 s, so the times used here are multiples
 * of that. Values midway are compared with some tolerance, end values often with exact equality.
 */
#include <functional>
#include <limits>
#include <string>

#include "TweenTest.h"
#include "engine/core/Transform.h"

namespace {

using engine::Ease;
using engine::GameObject;
using engine::LoopType;
using engine::RotateMode;
using engine::Transform;
using engine::Tween;
using engine::TweenHandle;
using engine::Vector3;

// Absolute, per component. Floats near 100 lie about 8e-6 apart, so this leaves room for a few
// rounding steps while still catching a wrong ease.
constexpr float kTolerance = 1e-4f;

void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, kTolerance);
    EXPECT_NEAR(actual.y, expected.y, kTolerance);
    EXPECT_NEAR(actual.z, expected.z, kTolerance);
}

using PlaybackTest = TweenTest;

TEST_F(PlaybackTest, ValueFollowsTheEaseAndLandsExactlyOnTheEndValue) {
    // start + (end - start) misses each of these ends by a rounding error.
    const Vector3 start{7.7f, -5.1f, 100.7f};
    const Vector3 end{0.3f, 0.7f, 0.3f};
    transform().SetPosition(start);
    TweenHandle tween = Tween::Move(transform(), end, 1.0f);  // default ease: out-quad

    // Out-quad at half time gives 1 - (1 - 0.5)^2 = 0.75, so x should be 7.7 - 7.4 * 0.75 = 2.15.
    Play(0.5);
    ExpectNear(transform().position(), start + (end - start) * 0.75f);
    EXPECT_FLOAT_EQ(tween.Elapsed(), 0.5f);
    Play(0.5);
    EXPECT_EQ(transform().position(), end);
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(PlaybackTest, DelayHoldsTheStartThenThePlayTakesTheFullDuration) {
    int starts = 0;
    // Ends between frames: the rest of that frame already counts as play.
    TweenValue(1.0f, 1.0f).SetDelay(0.3f).SetEase(Ease::Linear).OnStart([&] { ++starts; });

    // Two frames reach 0.25 s, which is still inside the delay.
    Play(0.25);
    EXPECT_EQ(m_value, 0.0f);
    EXPECT_EQ(starts, 0);
    // The third frame crosses 0.3 s. At 0.5 s the play is 0.5 - 0.3 = 0.2 s old, which a linear
    // ease from 0 to 1 over 1 s turns into 0.2.
    Play(0.25);
    EXPECT_EQ(starts, 1);
    EXPECT_FLOAT_EQ(m_value, 0.2f);
    Play(0.75);
    EXPECT_FLOAT_EQ(m_value, 0.95f);
    // The play is 0.95 s old here; one more frame makes it 1.075 s, and the value must stop at 1.
    Play(kFrame);
    EXPECT_EQ(m_value, 1.0f);
}

TEST_F(PlaybackTest, StartValueIsTakenWhenTheDelayEndsNotWhenCreated) {
    TweenValue(10.0f, 1.0f).SetDelay(1.0f).SetEase(Ease::Linear);
    Play(0.5);
    // Changed during the delay, so the play runs from 6 to 10. At 1.5 s it is half done: 6 + 4 *
    // 0.5 = 8. A start taken at creation would give 5.
    m_value = 6.0f;
    Play(1.0);
    EXPECT_FLOAT_EQ(m_value, 8.0f);
}

TEST_F(PlaybackTest, LoopTypesShapeEachRound) {
    struct Case {
        LoopType type;
        int loops;
        // 1.25 s is a quarter into the second round: Restart begins again at 0 and reads 0.25,
        // Yoyo runs back from 1 and reads 0.75, Incremental adds to the first round and reads
        // 1.25.
        double at;
        float expected;
        float expectedAtEnd;
    };
    const Case cases[] = {
        {LoopType::Restart, 3, 1.25, 0.25f, 1.0f},
        {LoopType::Yoyo, 3, 1.25, 0.75f, 1.0f},
        {LoopType::Yoyo, 2, 1.25, 0.75f, 0.0f},  // an even yoyo ends where it began
        {LoopType::Incremental, 3, 1.25, 1.25f, 3.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        // The tween starts from the current value, and the case before leaves its own end value
        // behind.
        m_value = 0.0f;
        // The callbacks hold these by reference, so the tween has to finish within this pass of
        // the loop.
        int steps = 0, completions = 0;
        TweenHandle tween = TweenValue(1.0f, 1.0f).SetEase(Ease::Linear).SetLoops(c.loops, c.type);
        tween.OnStepComplete([&] { ++steps; }).OnComplete([&] { ++completions; });
        Play(c.at);
        EXPECT_FLOAT_EQ(m_value, c.expected);
        EXPECT_EQ(steps, 1);
        // What is left of all rounds together, for example 3 - 1.25 = 1.75 s or 14 frames.
        Play(c.loops - c.at);
        EXPECT_EQ(m_value, c.expectedAtEnd);
        // The last round counts as a step as well as a completion.
        EXPECT_EQ(steps, c.loops);
        EXPECT_EQ(completions, 1);
        EXPECT_FALSE(tween.IsActive());
    }
}

TEST_F(PlaybackTest, EndlessLoopsKeepPlayingAndCannotBeCompleted) {
    bool completed = false;
    TweenHandle tween =
        TweenValue(1.0f, 0.5f).SetLoops(-1, LoopType::Yoyo).OnComplete([&] { completed = true; });
    Play(60.0);
    EXPECT_TRUE(tween.IsPlaying());
    EXPECT_EQ(tween.Duration(), std::numeric_limits<float>::infinity());
    // Endless loops have no final value to jump to, so Complete leaves the tween running and its
    // callback unfired.
    tween.Complete();
    EXPECT_TRUE(tween.IsPlaying());
    EXPECT_FALSE(completed);
}

TEST_F(PlaybackTest, UnscaledTweensPlayWhileTheTimeScaleIsZero) {
    GameObject& other = m_engine.scene().CreateGameObject("paused");
    TweenHandle unscaled = Tween::MoveX(transform(), 4.0f, 1.0f).SetUnscaledTime();
    TweenHandle scaled = Tween::MoveX(other.transform(), 4.0f, 1.0f);
    // Frames still last 0.125 s of real time, but scaled time stands still. The unscaled tween
    // finishes while the other waits at its start, still playing rather than ended.
    m_engine.time().SetTimeScale(0.0f);
    Play(1.0);
    EXPECT_EQ(transform().position().x, 4.0f);
    EXPECT_FALSE(unscaled.IsActive());
    EXPECT_EQ(other.transform().position().x, 0.0f);
    EXPECT_TRUE(scaled.IsPlaying());
}

TEST_F(PlaybackTest, RelativeAndFromReadTheEndValueAgainstTheStart) {
    struct Case {
        std::string name;
        std::function<void(TweenHandle&)> configure;
        float first;  // after the first frame of 8
        float last;
    };
    // The first frame is one eighth of a linear play. Relative runs 2 to 2 + 3, so 2 + 3/8 =
    // 2.375. From runs 10 back to 2, so 10 - 8/8 = 9. Both together run 2 + 10 = 12 back to 2, so
    // 12 - 10/8 = 10.75.
    const Case cases[] = {
        {"relative", [](TweenHandle& t) { t.SetRelative(); }, 2.375f, 5.0f},
        {"from", [](TweenHandle& t) { t.From(); }, 9.0f, 2.0f},
        {"relative from", [](TweenHandle& t) { t.From().SetRelative(); }, 10.75f, 2.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_value = 2.0f;
        TweenHandle tween = TweenValue(c.name == "relative" ? 3.0f : 10.0f, 1.0f).SetEase(Ease::Linear);
        c.configure(tween);
        Play(kFrame);
        EXPECT_FLOAT_EQ(m_value, c.first);
        Play(1.0 - kFrame);
        EXPECT_EQ(m_value, c.last);
    }
}

TEST_F(PlaybackTest, TransformTargetsChangeOnlyTheirOwnPropertyAndAxis) {
    GameObject& parent = m_engine.scene().CreateGameObject("parent");
    parent.transform().SetPosition({10.0f, 0.0f, 0.0f});
    transform().SetParent(&parent.transform(), false);
    struct Case {
        std::string name;
        std::function<TweenHandle(Transform&)> start;
        std::function<Vector3(const Transform&)> read;
        Vector3 expected;
    };
    // Different on every axis, so a tween that writes to the wrong axis or overwrites a neighbour
    // shows up.
    const Vector3 origin{1.0f, 2.0f, 3.0f};
    auto local = [](const Transform& t) { return t.localPosition(); };
    auto scale = [](const Transform& t) { return t.localScale(); };
    const Case cases[] = {
        {"move",
         [](Transform& t) {
             // World values: x 12 less the parent's 10 reads as local 2. MoveX to 15 reads as
             // local 5 in the same way.
             return Tween::Move(t, {12.0f, 5.0f, 6.0f}, 1.0f);
         },
         local,
         {2.0f, 5.0f, 6.0f}},
        {"move x", [](Transform& t) { return Tween::MoveX(t, 15.0f, 1.0f); }, local, {5.0f, 2.0f, 3.0f}},
        {"move y", [](Transform& t) { return Tween::MoveY(t, 7.0f, 1.0f); }, local, {1.0f, 7.0f, 3.0f}},
        {"move z", [](Transform& t) { return Tween::MoveZ(t, 7.0f, 1.0f); }, local, {1.0f, 2.0f, 7.0f}},
        {"local move",
         [](Transform& t) {
             return Tween::LocalMove(t, {4.0f, 5.0f, 6.0f}, 1.0f);
         },
         local,
         {4.0f, 5.0f, 6.0f}},
        {"local move x",
         [](Transform& t) { return Tween::LocalMoveX(t, 7.0f, 1.0f); },
         local,
         {7.0f, 2.0f, 3.0f}},
        {"local move y",
         [](Transform& t) { return Tween::LocalMoveY(t, 7.0f, 1.0f); },
         local,
         {1.0f, 7.0f, 3.0f}},
        {"local move z",
         [](Transform& t) { return Tween::LocalMoveZ(t, 7.0f, 1.0f); },
         local,
         {1.0f, 2.0f, 7.0f}},
        {"uniform scale",
         [](Transform& t) { return Tween::Scale(t, 2.0f, 1.0f); },
         scale,
         {2.0f, 2.0f, 2.0f}},
        {"scale",
         [](Transform& t) {
             return Tween::Scale(t, {2.0f, 3.0f, 4.0f}, 1.0f);
         },
         scale,
         {2.0f, 3.0f, 4.0f}},
        {"scale x", [](Transform& t) { return Tween::ScaleX(t, 2.0f, 1.0f); }, scale, {2.0f, 1.0f, 1.0f}},
        {"scale y", [](Transform& t) { return Tween::ScaleY(t, 2.0f, 1.0f); }, scale, {1.0f, 2.0f, 1.0f}},
        {"scale z", [](Transform& t) { return Tween::ScaleZ(t, 2.0f, 1.0f); }, scale, {1.0f, 1.0f, 2.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from the same position and scale, and the full second of play ends its
        // tween before the next one begins.
        transform().SetLocalPosition(origin);
        transform().SetLocalScale(Vector3::One());
        c.start(transform());
        Play(1.0);
        ExpectNear(c.read(transform()), c.expected);
    }
}

TEST_F(PlaybackTest, RotationBeyond360TurnsEveryTimeAndShortestTakesTheShortWay) {
    Tween::LocalRotate(transform(), {0.0f, 0.0f, 720.0f}, 1.0f, RotateMode::Beyond360).SetEase(Ease::Linear);
    // A quarter of two turns is 180 degrees. The angle is not wrapped, so the end reads 720 and
    // not 0.
    Play(0.25);
    EXPECT_FLOAT_EQ(transform().localEulerAngles().z, 180.0f);
    Play(0.75);
    EXPECT_EQ(transform().localEulerAngles().z, 720.0f);

    transform().SetLocalEulerAngles({0.0f, 0.0f, 350.0f});
    // The default mode goes 20 degrees forward through 360, not 340 back, so halfway is 360. The
    // long way would be at 180 by then.
    Tween::LocalRotate(transform(), {0.0f, 0.0f, 10.0f}, 1.0f).SetEase(Ease::Linear);
    Play(0.5);
    // remainder folds the angle to within 180 of zero, so 360 and 0 both pass.
    EXPECT_NEAR(std::remainder(transform().localEulerAngles().z, 360.0f), 0.0f, kTolerance);
    Play(0.5);
    EXPECT_EQ(transform().localEulerAngles().z, 10.0f);
}

TEST_F(PlaybackTest, EndlessSpinKeepsTurningAtOneTurnPerSecond) {
    Tween::LocalRotate(transform(), {0.0f, 0.0f, 360.0f}, 1.0f, RotateMode::Beyond360)
        .SetEase(Ease::Linear)
        .SetLoops(-1);
    // Two full turns and a quarter. Each round starts again from 0, so the angle reads 90 and does
    // not build up to 810.
    Play(2.25);
    EXPECT_FLOAT_EQ(transform().localEulerAngles().z, 90.0f);
}

TEST_F(PlaybackTest, LocalPathWalksItsSegmentsAtConstantSpeed) {
    Tween::LocalPath(transform(), {{0.0f, 0.0f, 0.0f}, {2.0f, 0.0f, 0.0f}, {2.0f, 2.0f, 0.0f}}, 1.0f)
        .SetEase(Ease::Linear);
    // The path is 2 + 2 = 4 units long and takes 1 s. After 0.25 s that is 1 unit along x; after
    // 0.75 s it is 3 units, the whole first segment and 1 unit up the second.
    Play(0.25);
    ExpectNear(transform().localPosition(), {1.0f, 0.0f, 0.0f});
    Play(0.5);
    ExpectNear(transform().localPosition(), {2.0f, 1.0f, 0.0f});
    Play(0.25);
    EXPECT_EQ(transform().localPosition(), Vector3(2.0f, 2.0f, 0.0f));
}

}  // namespace
