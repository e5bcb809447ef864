/*
 * Exercises one-shot and looping sound requests: merging of repeated requests within a frame, the
 * sound switch, growth of the source pool, and stopping. A request takes a source from the pool,
 * the manager's per-frame update takes back those whose clips have ended, and the stop calls
 * return them at once. The null back end's history tells how often a clip really started, which
 * the return value of a play call does not.
 */
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Scene.h"
#include "framework/audio/QirMusicMgr.h"
#include "tests/framework/audio/MusicTestFixture.h"

namespace {

using framework::PlayMode;
using framework::QirMusicMgr;
using music_test::kChoose;
using music_test::kSelect;
using music_test::kSteps;
using music_test::MusicTest;

// Asks for sounds from its LateUpdate, after the manager's own update in the frame.
class LateRequester final : public engine::Component {
public:
    // Filled by the test between frames and emptied after one LateUpdate, so each batch is
    // requested exactly once.
    std::vector<std::string> requests;

protected:
    void LateUpdate() override {
        for (const std::string& name : requests) QirMusicMgr::Instance()->PlaySound2D(name);
        requests.clear();
    }
};

TEST_F(MusicTest, ASoundAskedForTwiceInAFramePlaysOnceInEveryModeAndAgainInTheNextFrame) {
    struct Case {
        PlayMode mode;
        // Starts expected by the end of the frame in which the first batch is requested.
        size_t startsInTheRequestFrame;  // requested from a LateUpdate
    };
    // The requests come after the manager's update, so EveryFrame has nothing to show until the
    // next frame, while Immediate and AfterFrame still start the clip in the same frame.
    const Case cases[] = {{PlayMode::Immediate, 1}, {PlayMode::EveryFrame, 0}, {PlayMode::AfterFrame, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        recorder().ClearHistory();
        mgr().SetPlayMode(c.mode);
        auto* requester = m_engine.scene().CreateGameObject("requester").AddComponent<LateRequester>();
        Frames(1);  // the requester starts
        requester->requests = {kSelect, kSelect};
        Frames(1);
        EXPECT_EQ(Starts(kSelect), c.startsInTheRequestFrame);
        requester->requests = {kSelect, kSelect};
        Frames(1);
        // The extra frame lets EveryFrame catch up: the first batch plays one frame after it was
        // asked for, and the second batch does so here. Two starts for four requests means one per
        // batch in each mode.
        Frames(1);
        EXPECT_EQ(Starts(kSelect), 2u);
        m_engine.scene().Destroy(requester->gameObject());
    }
}

TEST_F(MusicTest, TheMergeMatchesByClipOrByNameAcrossTwoAndThreeDimensions) {
    EXPECT_TRUE(mgr().PlaySound2D(kSelect));
    // The first request was 2D and by name, this one is 3D and by clip, yet they merge. A merged
    // request still answers true, so only the start count reveals it.
    EXPECT_TRUE(mgr().PlaySound3D(mgr().GetAudioClip(kSelect), {3, 0, 0}));
    EXPECT_TRUE(mgr().PlaySound2D(kChoose));
    EXPECT_EQ(Starts(kSelect), 1u);
    EXPECT_EQ(Starts(kChoose), 1u);
    Frames(1);
    // The merge covers a single frame. The first play is still sounding, 0.1 s into a 0.25 s clip,
    // and a second one starts beside it.
    EXPECT_TRUE(mgr().PlaySound2D(kSelect));
    EXPECT_EQ(Starts(kSelect), 2u);
}

TEST_F(MusicTest, WithSoundOffRequestsAreAcceptedButSilentAndPlayingSoundsStop) {
    std::vector<bool> changes;
    // The handler stays subscribed after its handle is released and hears both switches below.
    mgr().onSoundEnableChanged.Subscribe([&](bool on) { changes.push_back(on); }).Release();
    mgr().PlaySound2D(kSteps, true);
    mgr().PlaySound2D(kChoose);
    mgr().DisableSound();
    // Switching off twice must not raise a second change event or record a second stop.
    mgr().DisableSound();
    EXPECT_TRUE(recorder().Playing().empty());
    EXPECT_EQ(recorder().CountOf(music_test::Kind::Stop, kSteps), 1u);
    EXPECT_EQ(mgr().soundSource().UsingCount(), 0);
    // A new frame keeps the same-frame merge from interfering with the repeated request for
    // kChoose.
    Frames(1);
    EXPECT_TRUE(mgr().PlaySound2D(kSelect));
    EXPECT_TRUE(mgr().PlaySound3D(kChoose, {1, 1, 0}));
    EXPECT_FALSE(mgr().IsSoundPlaying(kSelect));
    EXPECT_EQ(Starts(kSelect), 0u);

    mgr().EnableSound();
    // kSelect was requested while sound was off, so a frame has to pass before a new request can
    // count as a fresh one.
    Frames(1);
    EXPECT_TRUE(mgr().PlaySound2D(kSelect));
    EXPECT_EQ(Starts(kSelect), 1u);
    EXPECT_EQ(changes, (std::vector<bool>{false, true}));
}

TEST_F(MusicTest, ThePoolGrowsOnDemandAndAOneShotReturnsItsSourceTheFrameAfterItEnds) {
    // Four different names avoid the merge. The pool begins with three sources, so the fourth
    // request creates sound_3.
    for (const char* name : {"CommonSelect #1", "choose", "lock", "knob"}) mgr().PlaySound2D(name);
    EXPECT_EQ(mgr().soundSource().SourceCount(), 4);
    EXPECT_EQ(mgr().soundSource().UsingCount(), 4);
    EXPECT_NE(mgr().transform().Find("[_SOUND]/sound_3"), nullptr);

    Frames(3);  // the clips end in the third frame's audio update
    EXPECT_EQ(mgr().soundSource().UsingCount(), 4);
    // The clip no longer counts as playing although its source is still in use: the sweep runs
    // before the audio update in a frame, so it notices the end one frame later.
    EXPECT_FALSE(mgr().IsSoundPlaying(kSelect));
    Frames(1);
    EXPECT_EQ(mgr().soundSource().UsingCount(), 0);
    EXPECT_EQ(mgr().soundSource().IdleCount(), 4);
}

TEST_F(MusicTest, APositionedSoundPlaysWhereAskedNeverLoopsAndComesBackReset) {
    mgr().PlaySound3D(kSelect, {5, -2, 0}, 0.6f);
    // The first request on an unused pool takes the first source, sound_0.
    auto* sound = mgr().transform().Find("[_SOUND]/sound_0");
    ASSERT_NE(sound, nullptr);
    auto* source = sound->gameObject().GetComponent<engine::AudioSource>();
    EXPECT_EQ(sound->position(), (engine::Vector3{5, -2, 0}));
    EXPECT_EQ(source->spatialBlend(), 1.0f);
    EXPECT_FALSE(source->loop());
    EXPECT_FLOAT_EQ(source->volume(), 0.6f);
    EXPECT_TRUE(source->isPlaying());

    // The 0.25 s clip ends in the third frame and the fourth takes the source back. Position and
    // clip must be cleared by then, or the next user of the source would inherit them.
    Frames(4);
    EXPECT_FALSE(sound->gameObject().activeSelf());
    EXPECT_EQ(sound->localPosition(), engine::Vector3::Zero());
    EXPECT_FALSE(source->clip());
}

TEST_F(MusicTest, ALoopingSoundStaysInUseUntilStoppedByNameOrByClip) {
    mgr().PlaySound2D(kSteps, true, 0.5f);
    // Forty frames are 4.0 s, more than three passes of the 1.2 s clip, so a source that did not
    // loop would have been swept long ago.
    Frames(40);
    EXPECT_TRUE(mgr().IsSoundPlaying(kSteps));
    EXPECT_EQ(mgr().soundSource().UsingCount(), 1);
    mgr().StopSound(kSteps);
    EXPECT_FALSE(mgr().IsSoundPlaying(kSteps));
    EXPECT_EQ(mgr().soundSource().UsingCount(), 0);

    Frames(1);
    mgr().PlaySound2D(kSteps, true);
    mgr().StopSound(kSelect);
    EXPECT_TRUE(mgr().IsSoundPlaying(kSteps)) << "another clip's name stops nothing";
    mgr().StopSound(mgr().GetAudioClip(kSteps));
    EXPECT_FALSE(mgr().IsSoundPlaying(kSteps));
    // One stop came by name and one by clip; the call with another clip's name adds none.
    EXPECT_EQ(recorder().CountOf(music_test::Kind::Stop, kSteps), 2u);
}

TEST_F(MusicTest, StopAllSoundSilencesEverySourceInUse) {
    mgr().PlaySound2D(kSteps, true);
    mgr().PlaySound2D(kSelect);
    mgr().PlaySound3D(kChoose, {1, 0, 0});
    // A loop, a one-shot and a positioned sound fill the three sources, and all return to the pool
    // without a frame being stepped.
    mgr().StopAllSound();
    EXPECT_TRUE(recorder().Playing().empty());
    EXPECT_EQ(mgr().soundSource().UsingCount(), 0);
    EXPECT_EQ(mgr().soundSource().IdleCount(), 3);
}

}  // namespace
