/*
 * Drives AudioSource components through a real engine and reads what reached the null back end,
 * which records starts, stops and ends instead of making sound. A source acts on the device as
 * soon as Play or Stop is called, but ends of clips and changes of mix only show after a frame has
 * been stepped. Most checks therefore follow the same path: make a source, play it, step frames of
 * 0.1 s, then look at the recorder's history or its playing voices.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "tests/engine/audio/AudioTestClips.h"

namespace {

using engine::AudioDevice;
using engine::AudioSource;
using engine::GameObject;
using engine::NullAudioBackend;
using Kind = NullAudioBackend::Record::Kind;

constexpr double kFrame = 0.1;
constexpr double kClipSeconds = 0.25;  // ends during the third frame

class AudioSourceTest : public ::testing::Test {
protected:
    engine::Engine m_engine;
    std::shared_ptr<engine::AudioClip> m_clip = audio_test::ToneClip("knob", kClipSeconds);
    std::shared_ptr<engine::AudioClip> m_other = audio_test::ToneClip("lock", kClipSeconds);

    // Play on start is turned off so that the history holds only what a test asks for. The object
    // stays owned by the scene, and the reference is good while that object lives.
    AudioSource& MakeSource(const char* name = "source") {
        GameObject& object = m_engine.scene().CreateGameObject(name);
        auto* source = object.AddComponent<AudioSource>();
        source->SetPlayOnStart(false);
        source->SetClip(m_clip);
        return *source;
    }
    // Dereferences without a check, so it holds only while the null back end is the one in use,
    // which the first test establishes.
    NullAudioBackend& recorder() { return *AudioDevice::Of(m_engine).recorder(); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) m_engine.Step(kFrame);
    }
};

TEST_F(AudioSourceTest, TheDeviceRunsTheNullBackEndUnlessToldOtherwise) {
    EXPECT_EQ(AudioDevice::Of(m_engine).backend().name(), "null");
    EXPECT_NE(AudioDevice::Of(m_engine).recorder(), nullptr);
}

TEST_F(AudioSourceTest, AOneShotEndsWhenItsLengthHasPassedInRealTimeEvenWhilePaused) {
    // A time scale of zero halts game time, so the voice can only end if its length is counted in
    // unscaled time.
    m_engine.time().SetTimeScale(0.0f);
    AudioSource& source = MakeSource();
    source.SetVolume(0.7f);
    source.Play();
    EXPECT_TRUE(source.isPlaying());
    // Two frames make 0.2 s, short of the clip's 0.25 s; the third brings it to 0.3 s and ends the
    // voice.
    Frames(2);
    EXPECT_TRUE(source.isPlaying());
    Frames(1);
    EXPECT_FALSE(source.isPlaying());
    ASSERT_EQ(recorder().history().size(), 2u);
    const auto& start = recorder().history().front();
    EXPECT_EQ(start.kind, Kind::Start);
    EXPECT_EQ(start.clip, "knob");
    EXPECT_FLOAT_EQ(start.volume, 0.7f);
    EXPECT_FALSE(start.loop);
    EXPECT_EQ(recorder().history().back().kind, Kind::End);
}

TEST_F(AudioSourceTest, ALoopPlaysUntilStopped) {
    AudioSource& source = MakeSource();
    source.SetLoop(true);
    source.Play();
    // 30 frames are 3 s, twelve times the clip's length, so a voice that did not loop would have
    // ended long before.
    Frames(30);
    EXPECT_TRUE(source.isPlaying());
    source.Stop();
    EXPECT_FALSE(source.isPlaying());
    // Stopping by hand is recorded as Stop and running out as End, so a loop must never show an
    // End.
    EXPECT_EQ(recorder().CountOf(Kind::Stop, "knob"), 1u);
    EXPECT_EQ(recorder().CountOf(Kind::End, "knob"), 0u);
    EXPECT_TRUE(recorder().Playing().empty());
}

TEST_F(AudioSourceTest, PlayRestartsAndANewClipStopsTheOldOne) {
    AudioSource& source = MakeSource();
    source.SetLoop(true);
    source.Play();
    source.Play();
    // The second Play starts a new voice and drops the first: two starts in the history, but one
    // voice playing.
    EXPECT_EQ(recorder().CountOf(Kind::Start, "knob"), 2u);
    EXPECT_EQ(recorder().Playing().size(), 1u);
    source.SetClip(m_other);
    EXPECT_FALSE(source.isPlaying());
    EXPECT_TRUE(recorder().Playing().empty());
}

TEST_F(AudioSourceTest, DeactivatingOrDestroyingTheObjectStopsIt) {
    AudioSource& deactivated = MakeSource("deactivated");
    AudioSource& destroyed = MakeSource("destroyed");
    deactivated.SetLoop(true);
    destroyed.SetLoop(true);
    deactivated.Play();
    destroyed.Play();
    // Both calls must silence the voice at once; no frame is stepped before the check.
    deactivated.gameObject().SetActive(false);
    m_engine.scene().Destroy(destroyed.gameObject());
    EXPECT_TRUE(recorder().Playing().empty());
    EXPECT_EQ(recorder().CountOf(Kind::Stop, "knob"), 2u);
}

TEST_F(AudioSourceTest, PlayOnStartPlaysOnceTheSourceStarts) {
    GameObject& object = m_engine.scene().CreateGameObject("ambient");
    auto* source = object.AddComponent<AudioSource>();
    // SetPlayOnStart is not called here, so this relies on it being on by default. The sound waits
    // for the component's Start, which runs in the first frame.
    source->SetClip(m_clip);
    EXPECT_FALSE(source->isPlaying());
    Frames(1);
    EXPECT_EQ(recorder().CountOf(Kind::Start, "knob"), 1u);
}

TEST_F(AudioSourceTest, NothingPlaysWithoutAClipOrOnAnInactiveObject) {
    // The sink has to exist before the calls below to catch the warning about the inactive object.
    engine::CapturingLogSink log;
    AudioSource& noClip = MakeSource("no clip");
    noClip.SetClip(nullptr);
    noClip.Play();
    AudioSource& inactive = MakeSource("inactive");
    inactive.gameObject().SetActive(false);
    inactive.Play();
    // A clip with no sample bytes has no length, so playing it must leave no trace in the history.
    auto empty = std::make_shared<engine::AudioClip>(
        "Sounds/empty", engine::AudioClip::Format{engine::AudioClip::SampleFormat::S16, audio_test::kRate, 1},
        std::vector<uint8_t>{});
    AudioSource& silent = MakeSource("empty clip");
    silent.SetClip(empty);
    silent.Play();
    EXPECT_TRUE(recorder().history().empty());
    EXPECT_TRUE(log.Contains(engine::LogSeverity::Warning, "'inactive'"));
}

TEST_F(AudioSourceTest, VolumeChangesReachThePlayingVoiceEachFrame) {
    AudioSource& source = MakeSource();
    source.SetLoop(true);
    source.Play();
    source.SetVolume(0.25f);
    // The new volume is handed to the running voice during the frame, so the step has to come
    // before the check.
    Frames(1);
    ASSERT_EQ(recorder().Playing().size(), 1u);
    EXPECT_FLOAT_EQ(recorder().Playing().front().mix.volume, 0.25f);
}

TEST_F(AudioSourceTest, PositionedSourcesAreMixedAgainstTheLastEnabledListener) {
    AudioSource& source = MakeSource();
    source.SetLoop(true);
    source.SetSpatialBlend(1.0f);
    // With limits 1 and 11, a source 6 away from the listener gets (11 - 6) / (11 - 1) = 0.5.
    source.SetDistances(1.0f, 11.0f);
    source.transform().SetPosition({6, 0, 0});
    source.Play();
    EXPECT_FLOAT_EQ(recorder().Playing().front().mix.volume, 1.0f) << "no listener: heard as 2D";

    GameObject& far = m_engine.scene().CreateGameObject("far listener");
    far.transform().SetPosition({100, 0, 0});
    far.AddComponent<engine::AudioListener>();
    // Enabled last and left at the origin, this listener takes over from the far one. The source
    // lies straight along x from it, hence a pan of 1.
    GameObject& near = m_engine.scene().CreateGameObject("near listener");
    near.AddComponent<engine::AudioListener>();
    Frames(1);
    EXPECT_FLOAT_EQ(recorder().Playing().front().mix.volume, 0.5f);
    EXPECT_FLOAT_EQ(recorder().Playing().front().mix.pan, 1.0f);

    // Turning off the newest listener hands hearing back to the far one, which is 94 from the
    // source and past the limit of 11.
    near.SetActive(false);
    Frames(1);
    EXPECT_FLOAT_EQ(recorder().Playing().front().mix.volume, 0.0f)
        << "the far one hears it beyond max distance";
}

TEST_F(AudioSourceTest, APlayingSourceKeepsItsClipWhenEveryoneElseLetsGo) {
    AudioSource& source = MakeSource();
    source.SetLoop(true);
    source.Play();
    // Drops the fixture's reference, leaving the source's own as the one that must keep the
    // samples alive during the loop.
    m_clip.reset();
    Frames(3);
    EXPECT_TRUE(source.isPlaying());
    ASSERT_TRUE(source.clip());
    EXPECT_EQ(source.clip()->name(), "knob");
}

TEST_F(AudioSourceTest, SwitchingTheBackEndStopsEveryVoiceAndNoOldVoiceAliasesANewOne) {
    AudioSource& first = MakeSource("first");
    first.SetLoop(true);
    first.Play();
    // Opening again replaces the back end under a source that still remembers its old voice. If
    // ids began anew, the second source's voice could match that memory and make the first look as
    // if it were playing.
    AudioDevice::Open(m_engine, {});
    EXPECT_FALSE(first.isPlaying());
    AudioSource& second = MakeSource("second");
    second.SetLoop(true);
    second.Play();
    EXPECT_TRUE(second.isPlaying());
    EXPECT_FALSE(first.isPlaying());
}

}  // namespace
