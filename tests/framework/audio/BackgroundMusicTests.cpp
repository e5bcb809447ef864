/*
 * Checks how background music starts, stops, fades and switches on and off. The tests call the
 * manager, step the engine in frames of 0.1 seconds, and compare the volume and clip on the music
 * source with what the null back end recorded. Fades advance with the frames, so a test steps past
 * the end of a fade before checking its result. Some tests set the time scale to zero to show that
 * fades run on real time.
 */
#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "framework/audio/QirMusicMgr.h"
#include "tests/framework/audio/MusicTestFixture.h"

namespace {

using music_test::Kind;
using music_test::kLevels;
using music_test::kLobby;
using music_test::MusicTest;

class MusicFadeTest : public MusicTest {
protected:
    // This is the volume set on the source; HeardVolume() tells what reached the back end.
    float Volume() { return mgr().bgmSource()->volume(); }
    // The source must have a clip, since the pointer is followed unchecked. After StopBGM(true)
    // test the pointer itself.
    const std::string& ClipName() { return mgr().bgmSource()->clip()->name(); }
    // The volume the null back end was last given for the playing music.
    float HeardVolume() {
        for (const auto& voice : recorder().Playing()) {
            if (voice.group == engine::AudioGroup::Music)
                return voice.mix.volume;
        }
        // No real volume is negative, so a comparison fails clearly when no music is playing.
        return -1.0f;
    }
};

TEST_F(MusicFadeTest, PlayBGMLoopsTheTrackAsFlatMusicAndReplacesTheLastOne) {
    EXPECT_TRUE(mgr().PlayBGM(kLobby, 0.7f));
    EXPECT_TRUE(mgr().IsBGMPlayingWith(kLobby));
    EXPECT_TRUE(mgr().bgmSource()->loop());
    EXPECT_FLOAT_EQ(Volume(), 0.7f);
    EXPECT_TRUE(mgr().PlayBGM(mgr().GetAudioClip(kLevels), 0.5f));
    EXPECT_FALSE(mgr().IsBGMPlayingWith(kLobby));
    EXPECT_TRUE(mgr().IsBGMPlayingWith(kLevels));
    // Eight seconds against a track of five.
    Frames(80);  // longer than the track: it loops
    EXPECT_TRUE(mgr().IsBGMPlaying());
    // A single voice shows that the first track was stopped and not left playing underneath.
    ASSERT_EQ(recorder().Playing().size(), 1u);
    EXPECT_EQ(recorder().Playing().front().clip, kLevels);
    EXPECT_TRUE(recorder().Playing().front().loop);
}

// The lobby track is long enough to stream: the manager sees the same clip, the null
// back end records it as any other, and a name with no file is one error, not a crash.
TEST_F(MusicFadeTest, AStreamedTrackPlaysLikeAnyOtherAndAMissingOneIsLoggedOnce) {
    const auto lobby = mgr().GetAudioClip(kLobby);
    ASSERT_NE(lobby, nullptr);
    ASSERT_TRUE(lobby->streamedFrom());
    EXPECT_TRUE(lobby->samples().empty());
    EXPECT_NEAR(lobby->lengthSeconds(), music_test::kStreamedMusicClip, 0.01);

    engine::CapturingLogSink log;
    EXPECT_FALSE(mgr().PlayBGM("NoSuchTrack"));
    EXPECT_FALSE(mgr().PlayBGM("NoSuchTrack"));
    EXPECT_EQ(log.Count(engine::LogSeverity::Error), 1u);
    EXPECT_TRUE(mgr().PlayBGMFadeIn(kLobby, 0.5f, 0.8f));
    // Six frames make 0.6 seconds, one frame more than the fade needs.
    Frames(6);
    EXPECT_FLOAT_EQ(HeardVolume(), 0.8f);
    ASSERT_EQ(recorder().Playing().size(), 1u);
    EXPECT_EQ(recorder().Playing().front().clip, kLobby);
    mgr().StopBGM();
    EXPECT_EQ(recorder().CountOf(Kind::Stop, kLobby), 1u);
}

TEST_F(MusicFadeTest, StopBGMKeepsTheClipUnlessAskedToClearIt) {
    mgr().PlayBGM(kLobby);
    mgr().StopBGM();
    EXPECT_FALSE(mgr().IsBGMPlaying());
    EXPECT_EQ(ClipName(), kLobby);
    mgr().StopBGM(true);
    EXPECT_FALSE(mgr().bgmSource()->clip());
}

TEST_F(MusicFadeTest, MusicOffKeepsTheRequestedClipAndEnableBGMPlaysIt) {
    std::vector<bool> changes;
    // The subscription has to outlast this statement, and the changes collected below show that it
    // does after Release().
    mgr().onBGMEnableChanged.Subscribe([&](bool on) { changes.push_back(on); }).Release();
    mgr().PlayBGM(kLobby);
    mgr().DisableBGM();
    mgr().DisableBGM();
    EXPECT_FALSE(mgr().IsBGMPlaying());
    EXPECT_EQ(ClipName(), kLobby);

    // True means that the clip was found and taken as the current one, not that it can be heard:
    // music is still off here.
    EXPECT_TRUE(mgr().PlayBGM(kLevels, 0.4f));
    EXPECT_FALSE(mgr().IsBGMPlaying());
    EXPECT_EQ(ClipName(), kLevels);
    mgr().EnableBGM();
    mgr().EnableBGM();
    EXPECT_TRUE(mgr().IsBGMPlayingWith(kLevels));
    EXPECT_FLOAT_EQ(HeardVolume(), 0.4f);
    // Four calls give two entries, because a call that leaves the setting as it was raises no
    // event.
    EXPECT_EQ(changes, (std::vector<bool>{false, true}));
}

TEST_F(MusicFadeTest, EnableBGMDoesNotRestartMusicThatWasStopped) {
    mgr().PlayBGM(kLobby);
    mgr().StopBGM();
    mgr().DisableBGM();
    mgr().EnableBGM();
    EXPECT_FALSE(mgr().IsBGMPlaying());

    mgr().PlayBGM(kLobby);
    mgr().StopBGMFadeOut(0.2f);
    // Half a second, well past the fade of 0.2, so the track has stopped by itself before music is
    // switched off.
    Frames(5);
    mgr().DisableBGM();
    mgr().EnableBGM();
    EXPECT_FALSE(mgr().IsBGMPlaying()) << "a faded-out track stays silent";
}

TEST_F(MusicFadeTest, AFadeInReachesItsVolumeOverItsRealTimeWhileTheGameIsPaused) {
    m_engine.time().SetTimeScale(0.0f);
    int finished = 0;
    EXPECT_TRUE(mgr().PlayBGMFadeIn(kLobby, 1.0f, 0.8f, [&] { ++finished; }));
    EXPECT_TRUE(mgr().IsBGMPlayingWith(kLobby));
    // The latest record is the start of the track, so the volume was already zero when the back
    // end began to play it.
    EXPECT_EQ(recorder().history().back().volume, 0.0f) << "it starts from silence";
    float last = Volume();
    for (int frame = 0; frame < 5; ++frame) {
        Frames(1);
        EXPECT_GT(Volume(), last);
        last = Volume();
    }
    // Half of the fade to 0.8 is 0.4, and a frame adds about 0.08. The bounds leave room for being
    // one frame early or late.
    EXPECT_GT(Volume(), 0.3f);
    EXPECT_LT(Volume(), 0.5f);
    EXPECT_EQ(finished, 0);
    Frames(6);
    EXPECT_FLOAT_EQ(Volume(), 0.8f);
    EXPECT_FLOAT_EQ(HeardVolume(), 0.8f);
    EXPECT_EQ(finished, 1);
    // Further frames show that the finish callback is not called again.
    Frames(5);
    EXPECT_EQ(finished, 1);
}

TEST_F(MusicFadeTest, AFadeInOfNoTimeTakesOneFrameStepAndSetsTheFullVolumeAtOnce) {
    int finished = 0;
    mgr().PlayBGMFadeIn(kLobby, 0.0f, 0.6f, [&] { ++finished; });
    // One frame is enough for the volume; the callback is checked a frame later.
    Frames(1);
    EXPECT_FLOAT_EQ(Volume(), 0.6f);
    Frames(1);
    EXPECT_EQ(finished, 1);
}

TEST_F(MusicFadeTest, AFadeOutFallsToSilenceInRealTimeThenStops) {
    m_engine.time().SetTimeScale(0.0f);
    mgr().PlayBGM(kLobby, 0.5f);
    int finished = 0;
    mgr().StopBGMFadeOut(0.5f, [&] { ++finished; });
    // 0.2 of the 0.5 seconds: quieter, but still playing.
    Frames(2);
    EXPECT_LT(Volume(), 0.5f);
    EXPECT_GT(Volume(), 0.0f);
    EXPECT_TRUE(mgr().IsBGMPlaying());
    Frames(5);
    EXPECT_FALSE(mgr().IsBGMPlaying());
    EXPECT_FLOAT_EQ(Volume(), 0.0f);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(ClipName(), kLobby);

    mgr().StopBGMFadeOut(0.5f, [&] { ++finished; });
    EXPECT_EQ(finished, 2) << "nothing playing: done at once";
}

TEST_F(MusicFadeTest, CrossFadeFadesTheOldTrackOutThenTheNewOneInFromSilence) {
    m_engine.time().SetTimeScale(0.0f);
    mgr().PlayBGM(kLobby, 1.0f);
    mgr().CrossFadeBGM(kLevels, 0.5f, 0.5f, 0.6f);
    struct Heard {
        std::string clip;
        float volume;
    };
    std::vector<Heard> heard;
    // The two fades take ten frames. The other four leave room for the switch between them and for
    // the last step.
    for (int frame = 0; frame < 14; ++frame) {
        Frames(1);
        heard.push_back({ClipName(), Volume()});
    }
    // The first sample with the new clip splits the list into the falling part and the rising
    // part.
    const auto firstNew =
        std::find_if(heard.begin(), heard.end(), [](const Heard& h) { return h.clip == kLevels; });
    ASSERT_NE(firstNew, heard.end());
    // Samples are compared with the one before, so the loop starts at the second. The test is "<"
    // and not "!=" because the start would already lie past firstNew if the first sample had the
    // new clip.
    for (auto it = std::next(heard.begin()); it < firstNew; ++it) {
        EXPECT_LE(it->volume, std::prev(it)->volume) << "the old track only falls";
    }
    for (auto it = std::next(firstNew); it != heard.end(); ++it) {
        EXPECT_GE(it->volume, std::prev(it)->volume) << "the new track only rises";
        EXPECT_EQ(it->clip, kLevels);
    }
    EXPECT_FLOAT_EQ(heard.back().volume, 0.6f);

    std::vector<std::string> order;
    for (const auto& record : recorder().history()) {
        const char* kind = record.kind == Kind::Start  ? "start "
                           : record.kind == Kind::Stop ? "stop "
                                                       : "end ";
        order.push_back(kind + record.clip);
    }
    // The old track stops before the new one starts, so the two never sound together.
    EXPECT_EQ(order, (std::vector<std::string>{"start " + kLobby, "stop " + kLobby, "start " + kLevels}));
    EXPECT_EQ(recorder().history().back().volume, 0.0f);
}

TEST_F(MusicFadeTest, CrossFadeToThePlayingTrackDoesNothing) {
    mgr().PlayBGM(kLobby, 0.9f);
    mgr().CrossFadeBGM(kLobby, 0.5f, 0.5f, 0.2f);
    mgr().CrossFadeBGM(mgr().GetAudioClip(kLobby), 0.5f, 0.5f, 0.2f);
    Frames(12);
    // The 0.2 passed to both calls is ignored as well, and the single record in the history shows
    // that the track was not restarted.
    EXPECT_FLOAT_EQ(Volume(), 0.9f);
    EXPECT_EQ(recorder().history().size(), 1u);
}

TEST_F(MusicFadeTest, ANewFadeCancelsTheRunningOneWithoutItsFinish) {
    int firstFinished = 0;
    int secondFinished = 0;
    mgr().PlayBGMFadeIn(kLobby, 1.0f, 1.0f, [&] { ++firstFinished; });
    Frames(3);
    mgr().StopBGMFadeOut(0.3f, [&] { ++secondFinished; });
    // 1.5 seconds pass the end of both fades, so a first fade that was still running would have
    // called its finish by now.
    Frames(15);
    EXPECT_EQ(firstFinished, 0);
    EXPECT_EQ(secondFinished, 1);
    EXPECT_FALSE(mgr().IsBGMPlaying());
}

TEST_F(MusicFadeTest, CheckFadeRoutineAndStopFreezesTheVolumeWhereTheFadeLeftIt) {
    mgr().PlayBGMFadeIn(kLobby, 1.0f, 1.0f);
    Frames(4);
    // This ends the fade but not the music, and the volume stays between silence and the target.
    mgr().CheckFadeRoutineAndStop();
    const float frozen = Volume();
    Frames(10);
    EXPECT_FLOAT_EQ(Volume(), frozen);
    EXPECT_TRUE(mgr().IsBGMPlayingWith(kLobby));
}

TEST_F(MusicFadeTest, PlayBGMDuringAFadeOutIsNotStoppedByIt) {
    mgr().PlayBGM(kLobby);
    mgr().StopBGMFadeOut(0.3f);
    Frames(1);
    mgr().PlayBGM(kLevels, 0.7f);
    // The fade had 0.2 seconds left. Had it survived the new PlayBGM, it would have lowered or
    // stopped the new track by now.
    Frames(10);
    EXPECT_TRUE(mgr().IsBGMPlayingWith(kLevels));
    EXPECT_FLOAT_EQ(Volume(), 0.7f);
}

TEST_F(MusicFadeTest, SetBGMVolumeReachesThePlayingTrack) {
    mgr().PlayBGM(kLobby, 1.0f);
    mgr().SetBGMVolume(0.3f);
    // The frame is stepped so that the source's new volume can reach the back end.
    Frames(1);
    EXPECT_FLOAT_EQ(HeardVolume(), 0.3f);
}

}  // namespace
