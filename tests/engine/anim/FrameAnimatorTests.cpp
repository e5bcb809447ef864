/*
 * Steps an engine by chosen amounts of time and checks which frame FrameAnimator is on, which
 * picture its renderer shows, which events it sends and when a state counts as finished. The
 * arithmetic behind the numbers is the same throughout: step time times time scale times speed
 * gives clip time, clip time times the clip's rate gives frames, and a looping clip wraps at its
 * frame count. Tests give the animator a library, play a state, then step; events are recorded
 * only if the handler was added before that.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AnimFixture.h"
#include "engine/anim/AnimationSprites.h"
#include "engine/anim/FrameAnimator.h"
#include "engine/core/Scene.h"
#include "engine/routines/Routine.h"
#include "engine/routines/Wait.h"

namespace engine::test {
namespace {

constexpr double kFrame = 1.0 / 60.0;

// "walk": 6 looping frames; "attack": 4 frames at 8 per second (half a second), once;
// "idle": 2 looping frames.
std::string WalkerLibrary(float walkFps) {
    // Only the rate of "walk" varies. Tests that play "attack" or "idle" can rely on 8 and 4
    // frames per second whatever they pass in.
    return R"({"formatVersion": 1, "atlas": "道具", "clips": [
        {"name": "walk", "fps": )" +
           std::to_string(walkFps) + R"(, "loop": true, "frames": [{"prefix": "Walker_walk_", "count": 6}]},
        {"name": "attack", "fps": 8, "frames": [{"prefix": "Walker_attack_", "count": 4}],
         "events": [{"frame": 0, "name": "swing"}, {"frame": 3, "name": "hit"}]},
        {"name": "idle", "fps": 4, "loop": true, "frames": [{"prefix": "Walker_idle_", "count": 2}]}]})";
}

class FrameAnimatorTest : public AnimFixture {
protected:
    // The library is set before the animator is handed out, so a test can call Play right away.
    // Without a renderer the states still advance; there is just no picture to read.
    FrameAnimator& Animator(float walkFps = 12.0f, bool withRenderer = true) {
        GameObject& object = Spawn("walker", withRenderer);
        auto* animator = object.AddComponent<FrameAnimator>();
        animator->SetLibrary(Library(WalkerLibrary(walkFps)));
        return *animator;
    }
    // Call this before Play and the first step, or the event on frame 0 goes unrecorded.
    void RecordEvents(FrameAnimator& animator) {
        animator.onEvent().Subscribe(animator,
                                     [this](const ClipEvent& event) { m_events.push_back(event.name); });
    }

    std::vector<std::string> m_events;
};

struct Timing {
    // The clip's rate, the animator's speed and the engine's time scale multiply, so a row can
    // vary one of them and leave the others at 1.
    float fps;
    float speed;
    float timeScale;
    double frameSeconds;
    int frames;
    int expectedFrame;
};

class FrameTimingTest : public FrameAnimatorTest, public ::testing::WithParamInterface<Timing> {};

TEST_P(FrameTimingTest, TheFrameFollowsRateSpeedAndGameTime) {
    const Timing& timing = GetParam();
    FrameAnimator& animator = Animator(timing.fps);
    animator.SetSpeed(timing.speed);
    m_engine.time().SetTimeScale(timing.timeScale);
    animator.Play("walk");
    Frames(timing.frames, timing.frameSeconds);
    EXPECT_EQ(animator.currentFrame(), timing.expectedFrame);
    // The index and the picture are checked apart, since a right index could still come with a
    // stale sprite.
    EXPECT_EQ(Shown(animator.gameObject()), "Walker_walk_" + std::to_string(timing.expectedFrame));
}

// Worked through for the row with rate 8 and speed 2: 50 steps of 1/50 s are 1 s, doubled to 2 s
// of clip, 16 frames, and 16 wraps at 6 to frame 4. The rows marked as exact land on a frame
// boundary, where a sum of rounded steps must not leave the animator one frame behind.
INSTANTIATE_TEST_SUITE_P(FrameAnimator, FrameTimingTest,
                         ::testing::Values(Timing{10, 1, 1, kFrame, 5, 0},  // 0.083 s: still the first
                                           Timing{10, 1, 1, kFrame, 6, 1},  // 0.1 s exactly
                                           Timing{12, 1, 1, kFrame, 4, 0},
                                           Timing{12, 1, 1, kFrame, 5, 1},       // 1/12 s exactly
                                           Timing{60, 1, 1, kFrame, 7, 1},       // a frame a step, wrapping
                                           Timing{24, 0.5f, 1, 1.0 / 30, 6, 2},  // 0.1 s of clip: 2.4 frames
                                           Timing{8, 2, 1, 1.0 / 50, 50, 4},     // 2 s of clip: 16 frames
                                           Timing{30, 3, 1, kFrame, 20, 0},      // 30 frames: five passes
                                           Timing{10, 1, 0.5f, kFrame, 12, 1},   // 0.1 s of game time
                                           Timing{12, 0, 1, kFrame, 30, 0},      // speed 0 holds
                                           Timing{12, -1, 1, kFrame, 30, 0}));   // and so does a negative one

TEST_F(FrameAnimatorTest, TimeScaleZeroHoldsTheFrameAndTheEvents) {
    FrameAnimator& animator = Animator(10.0f);
    RecordEvents(animator);
    animator.Play("attack");
    // The attack runs at 8 per second whatever rate "walk" was given, so 0.25 s is 2 frames, half
    // of the clip. Frame 0 has sent "swing" by then and frame 3 is still ahead.
    Frames(1, 0.25);  // frame 2 of 4
    const float held = animator.normalizedTime();
    m_engine.time().SetTimeScale(0.0f);
    Frames(100, kFrame);
    EXPECT_EQ(animator.currentFrame(), 2);
    EXPECT_FLOAT_EQ(animator.normalizedTime(), held);
    EXPECT_EQ(m_events, (std::vector<std::string>{"swing"}));
    m_engine.time().SetTimeScale(1.0f);
    // This step ends the clip and passes frame 3 on the way, so "hit" must be sent even though the
    // state finishes within the same step.
    Frames(1, 0.25);
    EXPECT_TRUE(animator.IsFinished());
    EXPECT_EQ(m_events, (std::vector<std::string>{"swing", "hit"}));
}

TEST_F(FrameAnimatorTest, AStateThatDoesNotLoopFinishesAtNormalizedTimeOneAndHoldsItsLastFrame) {
    FrameAnimator& animator = Animator();
    animator.Play("attack");
    EXPECT_TRUE(animator.IsName("attack"));
    // The clip lasts 0.5 s, so 0.2 s is a normalized time of 0.4 and 1.6 frames, which is frame 1.
    Frames(2, 0.1);
    EXPECT_NEAR(animator.normalizedTime(), 0.4f, 1e-5f);
    EXPECT_FALSE(animator.IsFinished());
    EXPECT_EQ(animator.currentFrame(), 1);
    Frames(3, 0.1);
    EXPECT_FLOAT_EQ(animator.normalizedTime(), 1.0f);
    EXPECT_TRUE(animator.IsFinished());
    // A full second past the end changes nothing: the time stays at 1, and the frame stays at 3,
    // where 0.5 s times 8 would point to a frame 4 that does not exist.
    Frames(10, 0.1);
    EXPECT_FLOAT_EQ(animator.normalizedTime(), 1.0f);
    EXPECT_EQ(animator.currentFrame(), 3);
    EXPECT_EQ(Shown(animator.gameObject()), "Walker_attack_3");
}

TEST_F(FrameAnimatorTest, ALoopingStateCountsItsPassesAndNeverFinishes) {
    FrameAnimator& animator = Animator(12.0f);  // half a second a pass
    animator.Play("walk");
    // 1.25 s over passes of 0.5 s is 2.5, and the whole part counts finished passes. In frames it
    // is 15, which wraps at 6 to frame 3.
    Frames(5, 0.25);
    EXPECT_NEAR(animator.normalizedTime(), 2.5f, 1e-5f);
    EXPECT_FALSE(animator.IsFinished());
    EXPECT_EQ(animator.currentFrame(), 3);
}

TEST_F(FrameAnimatorTest, PlayContinuesARunningStateRestartsAFinishedOneAndJumpsWhenGivenAPoint) {
    FrameAnimator& animator = Animator(12.0f);
    animator.Play("walk");
    // A quarter second at 12 per second reaches frame 3; a restart by the second Play would show
    // as frame 0.
    Frames(1, 0.25);
    animator.Play("walk");
    EXPECT_EQ(animator.currentFrame(), 3) << "playing the running state again goes on with it";

    animator.Play("attack");
    // 0.75 s is well past the half second the attack lasts.
    Frames(3, 0.25);
    ASSERT_TRUE(animator.IsFinished());
    animator.Play("attack");
    EXPECT_FLOAT_EQ(animator.normalizedTime(), 0.0f) << "a finished state starts again";

    // The point is a normalized time, so 0.5 of 6 frames is frame 3.
    animator.Play("walk", 0.5f);
    EXPECT_EQ(animator.currentStateName(), "walk");
    EXPECT_FLOAT_EQ(animator.normalizedTime(), 0.5f);
    EXPECT_EQ(animator.currentFrame(), 3);
    // An explicit 0 is not the same as leaving the point out: without one, the running state would
    // simply go on.
    animator.Play("walk", 0.0f);
    EXPECT_FLOAT_EQ(animator.normalizedTime(), 0.0f) << "a given point always applies";
}

TEST_F(FrameAnimatorTest, FrameEventsFireOnEnteringTheirFrameOnEveryPassInOrder) {
    const char* json = R"({"formatVersion": 1, "clips": [
        {"name": "walk", "fps": 10, "loop": true, "frames": ["w0", "w1", "w2", "w3"],
         "events": [{"frame": 3, "name": "right"}, {"frame": 0, "name": "left"}, {"frame": 3, "name": "dust"}]}]})";
    auto* animator = Spawn("walker").AddComponent<FrameAnimator>();
    animator->SetLibrary(Library(json));
    RecordEvents(*animator);
    animator->Play("walk");
    // One second at 10 per second enters frames 0, 3, 0, 3 and 0 again, the ones with events.
    // "right" and "dust" share frame 3 and keep the order of the document, although "left" is
    // written between them.
    Frames(20, 0.05);  // 10 frames: two and a half passes
    EXPECT_EQ(m_events, (std::vector<std::string>{"left", "right", "dust", "left", "right", "dust", "left"}));

    m_events.clear();
    animator->Play("walk", 0.0f);
    // 0.3 s reaches frame 3 in a single step, so events of the frames passed on the way must be
    // sent and not only that of the frame landed on.
    Frames(1, 0.3);  // one long step over four frames
    EXPECT_EQ(m_events, (std::vector<std::string>{"left", "right", "dust"}));

    m_events.clear();
    animator->Play("walk", 0.0f);
    // Steps of 0.02 s arrive as floats a little short, so they add up to just under 0.3 s.
    Frames(15, 1.0 / 50);
    // The sum falls a hair short of 3 frames, and frame 3 still has to count as entered. Comparing
    // without some tolerance would lose "right" and "dust" here.
    EXPECT_EQ(m_events, (std::vector<std::string>{"left", "right", "dust"}));
}

TEST_F(FrameAnimatorTest, AnEventHandlerThatPlaysAnotherStateEndsTheOldOne) {
    FrameAnimator& animator = Animator();
    // The handler calls Play from inside the animator's own event, so the animator has to cope
    // with its state changing while it is still sending events for the old one.
    animator.onEvent()
        .Subscribe([&](const ClipEvent& event) {
            m_events.push_back(event.name);
            if (event.name == "swing") animator.Play("idle");
        })
        .Release();
    animator.Play("attack");
    Frames(1, 0.3);  // would reach the "hit" frame
    EXPECT_TRUE(animator.IsName("idle"));
    EXPECT_EQ(m_events, (std::vector<std::string>{"swing"}));
    Frames(1, kFrame);
    // The long step is not charged to the new state: at 4 per second 0.3 s would be 1.2 frames,
    // and "idle" would be on frame 1.
    EXPECT_EQ(Shown(animator.gameObject()), "Walker_idle_0");
}

TEST_F(FrameAnimatorTest, AnUnknownStateIsReportedOnceAndHasFinishedAtOnce) {
    FrameAnimator& animator = Animator();
    animator.Play("idle");
    Frames(1, kFrame);
    animator.Play("Ghost1attack");
    // The unknown name still becomes the current state, so code waiting for it by name is let
    // through, and the finished time lets it through the second wait too.
    EXPECT_TRUE(animator.IsName("Ghost1attack"));
    EXPECT_FLOAT_EQ(animator.normalizedTime(), 1.0f);
    EXPECT_TRUE(animator.IsFinished());
    Frames(2, kFrame);
    // Playing it again, after frames have run, must not add a second error.
    animator.Play("Ghost1attack");
    EXPECT_EQ(m_log.Count(LogSeverity::Error), 1u);
    EXPECT_TRUE(
        m_log.Contains(LogSeverity::Error,
                       "FrameAnimator on 'walker': no clip 'Ghost1attack' in 'Anim/Test'; it plays as an "
                       "empty clip that ends at once"));
    EXPECT_EQ(Shown(animator.gameObject()), "Walker_idle_0") << "the last picture stays";
}

TEST_F(FrameAnimatorTest, WithoutALibraryEveryStateHasFinishedAtOnce) {
    auto* animator = Spawn("walker", false).AddComponent<FrameAnimator>();
    animator->Play("walk");
    Frames(1, kFrame);
    EXPECT_TRUE(animator->IsFinished());
    // The wording differs from that for a clip missing in a library, since here no library was
    // set.
    EXPECT_TRUE(m_log.Contains(LogSeverity::Error, "no clip 'walk' (it has no animation library)"));
}

// Waits the way the ghosts wait for their attack: a frame, then for the state, then for its end.
Routine WaitForState(const FrameAnimator& animator, std::string state, bool& done) {
    // Each wait is named before co_yield: g++ 12 mishandles temporaries there.
    co_yield Wait::NextFrame();
    // The predicate holds its own copy of the name but refers to the animator, which therefore has
    // to outlive the wait.
    Wait inState = Wait::Until([&animator, state] { return animator.IsName(state); });
    co_yield std::move(inState);
    // Looks at whichever state is current by then, not at the one named, so a later Play would
    // move the end being waited for.
    Wait ended = Wait::Until([&animator] { return animator.normalizedTime() >= 1.0f; });
    co_yield std::move(ended);
    done = true;
}

TEST_F(FrameAnimatorTest, GameLogicWaitingForAStateGoesOnWhenItEndsWithoutARenderer) {
    FrameAnimator& animator = Animator(12.0f, false);
    bool done = false;
    animator.SetSpeed(2.0f);
    animator.Play("attack");  // a quarter of a second at this speed
    // Started after Play, the routine finds the state already current once its first frame has
    // passed.
    animator.StartRoutine(WaitForState(animator, "attack", done));
    // Half a second of attack at speed 2 takes 15 frames. After 14 it is still running; 16 leaves
    // one frame to spare for the routine to notice the end.
    Frames(14, kFrame);
    EXPECT_FALSE(done);
    Frames(2, kFrame);
    EXPECT_TRUE(done);

    bool missingDone = false;
    animator.Play("Ghost1attack");
    animator.StartRoutine(WaitForState(animator, "Ghost1attack", missingDone));
    Frames(3, kFrame);
    EXPECT_TRUE(missingDone) << "an unknown state never holds its waiter up";
}

TEST_F(FrameAnimatorTest, AMissingPictureLeavesThePreviousOneAndPicturesAreLookedUpOnce) {
    // Set before the first lookup, because the animator remembers what the resolver answered.
    m_missingSprites = {"Walker_walk_2"};
    FrameAnimator& animator = Animator(10.0f);
    animator.Play("walk");
    // 1.5 frames at 10 per second put it on frame 1. The next 0.1 s moves on to the missing frame
    // 2, where the index advances and the picture does not.
    Frames(1, 0.15);
    EXPECT_EQ(Shown(animator.gameObject()), "Walker_walk_1");
    Frames(1, 0.1);
    EXPECT_EQ(animator.currentFrame(), 2);
    EXPECT_EQ(Shown(animator.gameObject()), "Walker_walk_1");
    // Ten more frames lead past frames 1 and 2 once again. The counts stay at 1, for the missing
    // picture as well, so a null answer is remembered just like a found sprite.
    Frames(10, 0.1);  // more passes
    EXPECT_EQ(m_lookups["Walker_walk_1"], 1);
    EXPECT_EQ(m_lookups["Walker_walk_2"], 1);
}

TEST_F(FrameAnimatorTest, ANewResolverFindsThePicturesAnOlderOneCouldNot) {
    m_missingSprites = {"Walker_walk_0"};
    FrameAnimator& animator = Animator();
    animator.Play("walk");
    Frames(1, kFrame);
    EXPECT_EQ(Shown(animator.gameObject()), "");
    // As when the atlases finish loading after the first frames were asked for.
    auto late = std::make_shared<Sprite>(Sprite{.name = "late"});
    // Setting a resolver must discard remembered answers. After two steps, 0.4 frames at 12 per
    // second, the animator is still on frame 0, so the picture has to appear without a change of
    // frame to trigger it.
    AnimationSprites::For(m_engine).SetResolver([late](const SpriteRef&) { return late; });
    Frames(1, kFrame);
    EXPECT_EQ(Shown(animator.gameObject()), "late");
}

}  // namespace
}  // namespace engine::test
