/*
 * Drives a SkeletonAnimation with steps of known length and checks what its AnimationState reports
 * and which picture is shown. A test spawns an object with a clip library, sets or queues
 * animations on numbered tracks, advances time with Frames() and compares the recorded
 * notifications, track times or frame names. An animation takes over its track as soon as it is
 * set, but its start is reported only in the next step, so the tests step before they look for it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "AnimFixture.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Handle.h"
#include "engine/render/SpriteRenderer.h"

namespace engine::test {
namespace {

constexpr double kFrame = 1.0 / 60.0;

// Every clip but "shadow" lasts half a second a pass.
constexpr const char* kSurvivor =
    R"({"formatVersion": 1, "atlas": "道具", "skins": ["Survivor1", "Survivor2"],
  "clips": [
    {"name": "idle", "fps": 4, "loop": true, "frames": [{"prefix": "Survivor1_idle_", "count": 2}]},
    {"name": "run", "fps": 10, "loop": true, "frames": [{"prefix": "Survivor1_run_", "count": 5}]},
    {"name": "attack", "fps": 8, "frames": [{"prefix": "Survivor1_attack_", "count": 4}],
     "events": [{"frame": 3, "name": "hit"}]},
    {"name": "shadow", "fps": 2, "frames": ["Shadow_0"]}]})";

class SkeletonAnimationTest : public AnimFixture {
protected:
    // The component comes back with its library but no animation, which the caller sets before
    // stepping. Passing false leaves out the renderer, for tests that need only the notifications.
    SkeletonAnimation& Survivor(bool withRenderer = true) {
        auto* skeleton = Spawn("survivor", withRenderer).AddComponent<SkeletonAnimation>();
        skeleton->SetLibrary(Library(kSurvivor));
        return *skeleton;
    }
    // "<kind> <animation>" for each start, completion and end the state reports.
    void Record(AnimationState& state) {
        // The handlers outlive this call, so they capture the fixture and no local. They only
        // append, which keeps the notifications of all tracks in the order they came.
        state.onStart()
            .Subscribe([this](TrackEntry& e) { m_happenings.push_back("start " + e.animationName()); })
            .Release();
        state.onComplete()
            .Subscribe([this](TrackEntry& e) { m_happenings.push_back("complete " + e.animationName()); })
            .Release();
        state.onEnd()
            .Subscribe([this](TrackEntry& e) { m_happenings.push_back("end " + e.animationName()); })
            .Release();
    }
    int Count(const std::string& happening) const {
        return static_cast<int>(std::count(m_happenings.begin(), m_happenings.end(), happening));
    }

    // Never cleared during a test, so an exact comparison covers everything since Record() was
    // called.
    std::vector<std::string> m_happenings;
};

struct Completions {
    const char* animation;
    bool loop;
    int frames;  // of 1/60 s
    int expected;
};

class CompletionTest : public SkeletonAnimationTest, public ::testing::WithParamInterface<Completions> {};

TEST_P(CompletionTest, FiresAtEveryLoopEndAndOnceOtherwiseWithoutARenderer) {
    const Completions& c = GetParam();
    // Without a renderer, completions have to come from the track's time and not from drawing.
    AnimationState& state = Survivor(false).animationState();
    Record(state);
    TrackEntry& entry = state.SetAnimation(0, c.animation, c.loop);
    int entryCompletions = 0;
    entry.onComplete().Subscribe([&](TrackEntry&) { ++entryCompletions; }).Release();
    Frames(c.frames, kFrame);
    EXPECT_EQ(Count(std::string("complete ") + c.animation), c.expected);
    EXPECT_EQ(entryCompletions, c.expected);
}

// A pass is 30 steps. 29 steps give 0.483 s and no completion, while 105 give 1.75 s, which is
// three whole passes and a half. Without looping the count stays at 1, though 120 steps would hold
// four passes.
INSTANTIATE_TEST_SUITE_P(SkeletonAnimation, CompletionTest,
                         ::testing::Values(Completions{"run", true, 29, 0}, Completions{"run", true, 30, 1},
                                           Completions{"run", true, 105, 3},
                                           Completions{"attack", false, 29, 0},
                                           Completions{"attack", false, 120, 1},
                                           // The call decides whether it loops, not the library.
                                           Completions{"attack", true, 60, 2},
                                           Completions{"idle", false, 90, 1}));

TEST_F(SkeletonAnimationTest, SettingAnAnimationEndsTheOldEntryWhoseHandlesThenReadNull) {
    SkeletonAnimation& survivor = Survivor();
    AnimationState& state = survivor.animationState();
    Record(state);
    TrackEntry& run = state.SetAnimation(0, "run", true);
    // Handles are kept beside the references because they turn null once their entry has ended or
    // been dropped.
    const Handle<TrackEntry> runHandle = run;
    const Handle<TrackEntry> queued = state.AddAnimation(0, "idle", true, 0.0f);
    Frames(3, kFrame);
    EXPECT_EQ(Shown(survivor.gameObject()), "Survivor1_run_0");

    TrackEntry& attack = state.SetAnimation(0, "attack", false);
    EXPECT_EQ(state.GetCurrent(0), &attack);
    EXPECT_TRUE(run.IsEnded());
    EXPECT_EQ(runHandle, nullptr);
    EXPECT_EQ(queued, nullptr) << "what was queued is dropped";
    // idle never started, so dropping it from the queue reports no end. attack is missing too, as
    // no step has run since it was set.
    EXPECT_EQ(m_happenings, (std::vector<std::string>{"start run", "end run"}));
    Frames(1, kFrame);
    EXPECT_EQ(m_happenings.back(), "start attack");
    EXPECT_EQ(Shown(survivor.gameObject()), "Survivor1_attack_0");

    state.ClearTrack(0);
    EXPECT_EQ(state.GetCurrent(0), nullptr);
    EXPECT_EQ(m_happenings.back(), "end attack");
    Frames(1, kFrame);
    EXPECT_EQ(Shown(survivor.gameObject()), "Survivor1_attack_0")
        << "a cleared track leaves the last picture";
}

// One row of the queue test. A positive delay counts from the start of the previous entry, zero or
// a negative one from the end of its pass.
struct Queued {
    const char* first;
    bool loop;
    float delay;
    int startFrame;  // the step, of 0.05 s, in which the queued entry starts
};

class QueueTest : public SkeletonAnimationTest, public ::testing::WithParamInterface<Queued> {};

TEST_P(QueueTest, AQueuedAnimationStartsWhenThePreviousHasPlayedItsDelay) {
    const Queued& q = GetParam();
    AnimationState& state = Survivor().animationState();
    state.SetAnimation(0, q.first, q.loop);
    TrackEntry& idle = state.AddAnimation(0, "idle", true, q.delay);
    // Stays 0 if idle never starts, and no row expects 0, so a missing start fails the test.
    int startedIn = 0;
    idle.onStart()
        .Subscribe([&](TrackEntry&) { startedIn = static_cast<int>(m_engine.time().frameCount()); })
        .Release();
    Frames(20, 0.05);
    EXPECT_EQ(startedIn, q.startFrame);
    EXPECT_EQ(state.GetCurrent(0), &idle);
}

INSTANTIATE_TEST_SUITE_P(SkeletonAnimation, QueueTest,
                         ::testing::Values(Queued{"attack", false, 0.0f, 10},  // at the end of its pass
                                           Queued{"attack", false, -0.1f, 8},  // counted back from the end
                                           Queued{"attack", false, 0.2f, 4},   // from its start
                                           Queued{"run", true, 0.0f, 10},      // after one loop
                                           Queued{"run", true, 0.75f, 15},     // one and a half loops
                                           Queued{"attack", false, -2.0f,
                                                  1}));  // at once, not before its start

TEST_F(SkeletonAnimationTest, ATransitionKeepsTheTimeLeftOverAndReportsInOrder) {
    AnimationState& state = Survivor().animationState();
    Record(state);
    state.SetAnimation(0, "attack", false);
    TrackEntry& run = state.AddAnimation(0, "run", true, 0.0f);
    Frames(3, 0.2);  // the attack ends 0.1 s into the third step
    EXPECT_EQ(m_happenings,
              (std::vector<std::string>{"start attack", "complete attack", "end attack", "start run"}));
    EXPECT_NEAR(run.trackTime(), 0.1, 1e-5);
    EXPECT_EQ(run.frame(), 1);
}

// A pass of walk is 0.2 s, one of idle 0.1 s. The first step ends at 0.3 s, so it holds the
// completion at 0.2 s and the event of the second pass. The second step reaches 0.4 s, where idle
// takes over before a third pass could send its event. The remaining 0.2 s give idle two
// completions.
TEST_F(SkeletonAnimationTest, APassCompletesBeforeTheNextBeginsSoAQueuedEntryCutsInBetween) {
    constexpr const char* json = R"({"formatVersion": 1, "clips": [
        {"name": "walk", "fps": 10, "loop": true, "frames": ["w0", "w1"], "events": [{"frame": 0, "name": "step"}]},
        {"name": "idle", "fps": 10, "loop": true, "frames": ["i0"]}]})";
    auto* survivor = Spawn("survivor").AddComponent<SkeletonAnimation>();
    survivor->SetLibrary(Library(json));
    AnimationState& state = survivor->animationState();
    Record(state);
    // Events go into the same list as the other notifications, so one comparison checks the order
    // among them all.
    state.onEvent()
        .Subscribe([this](TrackEntry& e, const ClipEvent& event) {
            m_happenings.push_back(event.name + " " + e.animationName());
        })
        .Release();
    state.SetAnimation(0, "walk", true);
    state.AddAnimation(0, "idle", true, 0.4f);  // after two passes
    Frames(1, 0.3);
    Frames(1, 0.3);
    EXPECT_EQ(m_happenings, (std::vector<std::string>{"start walk", "step walk", "complete walk", "step walk",
                                                      "complete walk", "end walk", "start idle",
                                                      "complete idle", "complete idle"}));
}

// A waiting entry is already the track's current one, but it is not shown. After five steps 0.25 s
// of the 0.3 s delay are gone; after seven it is 0.35 s, so run has 0.05 s on its clock.
TEST_F(SkeletonAnimationTest, AnEntryQueuedOnAnEmptyTrackWaitsItsDelayUnshown) {
    SkeletonAnimation& survivor = Survivor();
    AnimationState& state = survivor.animationState();
    TrackEntry& run = state.AddAnimation(0, "run", true, 0.3f);
    Frames(5, 0.05);
    EXPECT_EQ(state.GetCurrent(0), &run);
    EXPECT_EQ(state.Shown(), nullptr);
    EXPECT_EQ(Shown(survivor.gameObject()), "");
    Frames(2, 0.05);
    EXPECT_EQ(state.Shown(), &run);
    EXPECT_NEAR(run.trackTime(), 0.05, 1e-5);
    EXPECT_EQ(Shown(survivor.gameObject()), "Survivor1_run_0");
}

// Both tracks advance, though only the higher one is seen. At 0.15 s attack is in frame 1. Once
// track 2 is cleared, run shows at 0.15 + 0.1 = 0.25 s, which is frame 2.
TEST_F(SkeletonAnimationTest, TheHighestPlayingTrackIsShown) {
    SkeletonAnimation& survivor = Survivor();
    AnimationState& state = survivor.animationState();
    state.SetAnimation(0, "run", true);
    state.SetAnimation(2, "attack", false);
    Frames(1, 0.15);
    EXPECT_EQ(Shown(survivor.gameObject()), "Survivor1_attack_1");
    state.ClearTrack(2);
    Frames(1, 0.1);
    EXPECT_EQ(Shown(survivor.gameObject()), "Survivor1_run_2") << "the lower track kept its own time";
}

struct Scales {
    float game;
    float state;
    float entry;
    double expectedTrackTime;  // after half a second of real time
};

class TimeScaleTest : public SkeletonAnimationTest, public ::testing::WithParamInterface<Scales> {};

TEST_P(TimeScaleTest, GameStateAndEntryScalesMultiply) {
    const Scales& s = GetParam();
    m_engine.time().SetTimeScale(s.game);
    AnimationState& state = Survivor().animationState();
    state.SetTimeScale(s.state);
    TrackEntry& run = state.SetAnimation(0, "run", true);
    run.SetTimeScale(s.entry);
    Frames(10, 0.05);
    // The track time is not wrapped at the end of a pass: with a total scale of 2 it reads 1.0,
    // though run loops every 0.5 s.
    EXPECT_NEAR(run.trackTime(), s.expectedTrackTime, 1e-5);
}

// A scale of 0.5 for the game and 3 for the entry gives 0.5 * 0.5 * 3 = 0.75 s. A negative scale
// holds the time at 0 and does not play backwards.
INSTANTIATE_TEST_SUITE_P(SkeletonAnimation, TimeScaleTest,
                         ::testing::Values(Scales{1, 1, 1, 0.5}, Scales{1, 2, 1, 1.0},
                                           Scales{1, 2, 0.5f, 0.5}, Scales{0.5f, 1, 3, 0.75},
                                           Scales{0, 1, 1, 0.0}, Scales{1, 0, 1, 0.0}, Scales{1, 1, 0, 0.0},
                                           Scales{1, -1, 1, 0.0}));

// attack is held at 0.3 s, frame 2 at 8 a second. A full second of steps at scale 0 adds nothing,
// and the 0.2 s afterwards bring it to its end at 0.5 s.
TEST_F(SkeletonAnimationTest, TimeScaleZeroHoldsThePictureAndTheCompletion) {
    SkeletonAnimation& survivor = Survivor();
    AnimationState& state = survivor.animationState();
    Record(state);
    state.SetAnimation(0, "attack", false);
    Frames(1, 0.3);
    m_engine.time().SetTimeScale(0.0f);
    Frames(60, kFrame);
    EXPECT_EQ(Shown(survivor.gameObject()), "Survivor1_attack_2");
    EXPECT_EQ(Count("complete attack"), 0);
    m_engine.time().SetTimeScale(1.0f);
    Frames(1, 0.2);
    EXPECT_EQ(Count("complete attack"), 1);
}

// The state's handler is subscribed first and still hears the event second, so the order does not
// depend on who subscribed earlier.
TEST_F(SkeletonAnimationTest, FrameEventsReachTheEntryThenTheStateOncePerPass) {
    AnimationState& state = Survivor(false).animationState();
    std::vector<std::string> heard;
    state.onEvent()
        .Subscribe([&](TrackEntry& e, const ClipEvent& event) {
            heard.push_back("state " + e.animationName() + " " + event.name);
        })
        .Release();
    TrackEntry& attack = state.SetAnimation(0, "attack", true);
    attack.onEvent()
        .Subscribe([&](TrackEntry&, const ClipEvent& event) { heard.push_back("entry " + event.name); })
        .Release();
    Frames(1, 0.3);  // a frame may not be longer than a third of a second
    Frames(1, 0.07);
    EXPECT_TRUE(heard.empty()) << "the hit frame starts at 0.375 s";
    Frames(1, 0.01);
    EXPECT_EQ(heard, (std::vector<std::string>{"entry hit", "state attack hit"}));
    // Ends at 0.88 s, just past the second hit at 0.5 + 0.375 = 0.875 s. Each hit adds two lines,
    // one from the entry and one from the state.
    Frames(2, 0.25);
    EXPECT_EQ(heard.size(), 4u) << "once more in the second pass";
}

// mirrored is the flipX expected of the renderer: true when exactly one of the flip and a negative
// scale applies.
struct Facing {
    bool flipX;
    float scaleX;
    bool mirrored;
};

class FacingTest : public SkeletonAnimationTest, public ::testing::WithParamInterface<Facing> {};

TEST_P(FacingTest, FlipAndANegativeScaleMirrorTheRenderer) {
    SkeletonAnimation& survivor = Survivor();
    survivor.skeleton().SetFlipX(GetParam().flipX);
    survivor.skeleton().SetScaleX(GetParam().scaleX);
    survivor.animationState().SetAnimation(0, "run", true);
    Frames(1, kFrame);
    EXPECT_EQ(survivor.GetComponent<SpriteRenderer>()->flipX(), GetParam().mirrored);
}

INSTANTIATE_TEST_SUITE_P(SkeletonAnimation, FacingTest,
                         ::testing::Values(Facing{false, 1, false}, Facing{true, 1, true},
                                           Facing{false, -1, true}, Facing{true, -1, false},
                                           Facing{false, -0.5f, true}));

// A skin replaces the look at the front of a frame name, so Survivor1_run_0 becomes
// Survivor2_run_0. shadow sits on the higher track and has to be cleared before run can be seen.
TEST_F(SkeletonAnimationTest, ASkinSwapsTheLookInFrameNamesAndAnUnknownOneIsRefused) {
    SkeletonAnimation& survivor = Survivor();
    AnimationState& state = survivor.animationState();
    state.SetAnimation(0, "run", true);
    state.SetAnimation(1, "shadow", false);
    EXPECT_TRUE(survivor.skeleton().SetSkin("Survivor2"));
    Frames(1, kFrame);
    EXPECT_EQ(Shown(survivor.gameObject()), "Shadow_0") << "names of no look stay as written";
    state.ClearTrack(1);
    Frames(1, kFrame);
    EXPECT_EQ(Shown(survivor.gameObject()), "Survivor2_run_0");

    EXPECT_FALSE(survivor.skeleton().SetSkin("Survivor9"));
    EXPECT_EQ(survivor.skeleton().skin(), "Survivor2");
    EXPECT_TRUE(
        m_log.Contains(LogSeverity::Error,
                       "SkeletonAnimation on 'survivor': no skin 'Survivor9' in 'Anim/Test'; the skin stays "
                       "'Survivor2'"));
    EXPECT_TRUE(survivor.skeleton().SetSkin(""));
    // With the two earlier steps of 1/60 s this makes 0.133 s, frame 1 of run: changing the skin
    // does not restart the clip.
    Frames(1, 0.1);
    EXPECT_EQ(Shown(survivor.gameObject()), "Survivor1_run_1");
}

// A missing clip still gives an entry that keeps the name asked for, so SetAnimation() has
// something to return a reference to.
TEST_F(SkeletonAnimationTest, AnUnknownAnimationIsReportedAndCompletesAtOnceSoAOneShotWaiterGoesOn) {
    AnimationState& state = Survivor().animationState();
    bool attackEnded = false;
    // The ghosts' one-shot completion: it unsubscribes itself.
    Connection oneShot;
    // The connection is declared before the lambda so that the lambda can capture it. The running
    // handler has to survive its own Disconnect(), as the next line still writes through a
    // capture.
    oneShot = state.onComplete().Subscribe([&](TrackEntry&) {
        oneShot.Disconnect();
        attackEnded = true;
    });
    TrackEntry& jump = state.SetAnimation(0, "jump", true);
    EXPECT_EQ(jump.animationName(), "jump");
    EXPECT_TRUE(
        m_log.Contains(LogSeverity::Error,
                       "SkeletonAnimation on 'survivor': no clip 'jump' in 'Anim/Test'; it plays as an empty "
                       "clip that ends at once"));
    Frames(1, kFrame);
    EXPECT_TRUE(attackEnded);
    EXPECT_TRUE(jump.IsComplete());
    EXPECT_FALSE(oneShot.IsConnected());

    int completions = 0;
    state.onComplete().Subscribe([&](TrackEntry&) { ++completions; }).Release();
    Frames(10, kFrame);
    EXPECT_EQ(completions, 0) << "even a looping empty animation completes only once";
    EXPECT_EQ(m_log.Count(LogSeverity::Error), 1u);
}

TEST_F(SkeletonAnimationTest, ACompletionHandlerMaySetTheNextAnimation) {
    SkeletonAnimation& survivor = Survivor();
    AnimationState& state = survivor.animationState();
    Record(state);
    // attack has already ended when the state's completion handler asks for its name, so an ended
    // entry has to stay readable while its notifications are being sent.
    TrackEntry& attack = state.SetAnimation(0, "attack", false);
    attack.onComplete().Subscribe([&](TrackEntry&) { state.SetAnimation(0, "idle", true); }).Release();
    Frames(3, 0.2);
    EXPECT_EQ(m_happenings, (std::vector<std::string>{"start attack", "end attack", "complete attack"}))
        << "the entry's handler runs first and ends it; the state still hears of the completion";
    EXPECT_EQ(state.GetCurrent(0)->animationName(), "idle");
    EXPECT_EQ(Shown(survivor.gameObject()), "Survivor1_idle_0");
    // idle is current and shown after the step that set it, but its start is reported only in this
    // one.
    Frames(1, kFrame);
    EXPECT_EQ(m_happenings.back(), "start idle");
}

// left is due at 0 s, right at 0.1 s and left again at 0.2 s, all inside one step. The handler
// replaces walk at the second event, so the third is never sent.
TEST_F(SkeletonAnimationTest, AnEventHandlerThatSetsAnotherAnimationStopsTheOldOneAtOnce) {
    constexpr const char* json = R"({"formatVersion": 1, "clips": [
        {"name": "walk", "fps": 10, "loop": true, "frames": ["w0", "w1"],
         "events": [{"frame": 0, "name": "left"}, {"frame": 1, "name": "right"}]},
        {"name": "idle", "fps": 10, "loop": true, "frames": ["i0"]}]})";
    auto* survivor = Spawn("survivor").AddComponent<SkeletonAnimation>();
    survivor->SetLibrary(Library(json));
    AnimationState& state = survivor->animationState();
    std::vector<std::string> heard;
    state.onEvent()
        .Subscribe([&](TrackEntry&, const ClipEvent& event) {
            heard.push_back(event.name);
            if (event.name == "right") state.SetAnimation(0, "idle", true);
        })
        .Release();
    state.SetAnimation(0, "walk", true);
    Frames(1, 0.3);  // three walking frames' worth
    EXPECT_EQ(heard, (std::vector<std::string>{"left", "right"}));
    EXPECT_EQ(state.GetCurrent(0)->animationName(), "idle");
}

// Neither entry has been stepped, yet both report their end, and they do so inside SetLibrary().
// Only entries still waiting in a queue go without one.
TEST_F(SkeletonAnimationTest, ReplacingTheLibraryEndsEveryTrack) {
    SkeletonAnimation& survivor = Survivor();
    AnimationState& state = survivor.animationState();
    Record(state);
    state.SetAnimation(0, "run", true);
    state.SetAnimation(3, "attack", false);
    survivor.SetLibrary(Library(kSurvivor, "Anim/Other"));
    EXPECT_EQ(Count("end run") + Count("end attack"), 2);
    EXPECT_EQ(state.Shown(), nullptr);
}

}  // namespace
}  // namespace engine::test
