/*
 * Checks how the music manager builds its sources, preloads clips and looks them up by name. The
 * manager sets itself up on the first mgr() call, so whatever it should find, such as an object, a
 * clip file or a log sink, has to be in place before that. Later calls return the same manager,
 * even after the scene is unloaded.
 */
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Scene.h"
#include "engine/resources/Resources.h"
#include "framework/audio/QirMusicMgr.h"
#include "tests/framework/audio/MusicTestFixture.h"

namespace {

using engine::AudioClip;
using ClipPtr = std::shared_ptr<engine::AudioClip>;
using engine::LogSeverity;
using framework::QirMusicMgr;
using music_test::MusicTest;

TEST_F(MusicTest, InitMakesAFlatMusicSourceAndThreeIdleSoundSourcesUnderTheManager) {
    engine::Transform& manager = mgr().transform();
    engine::Transform* bgm = manager.Find("[_BGM]");
    engine::Transform* sounds = manager.Find("[_SOUND]");
    ASSERT_NE(bgm, nullptr);
    ASSERT_NE(sounds, nullptr);
    auto* source = bgm->gameObject().GetComponent<engine::AudioSource>();
    ASSERT_EQ(source, mgr().bgmSource());
    EXPECT_FALSE(source->playOnStart());
    EXPECT_EQ(source->spatialBlend(), 0.0f);
    EXPECT_EQ(source->group(), engine::AudioGroup::Music);

    // The sound sources form a pool: idle ones are inactive objects, and the idle count must agree
    // with the children.
    ASSERT_EQ(sounds->childCount(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        engine::GameObject& pooled = sounds->GetChild(i)->gameObject();
        EXPECT_EQ(pooled.name(), "sound_" + std::to_string(i));
        EXPECT_FALSE(pooled.activeSelf());
        auto* pooledSource = pooled.GetComponent<engine::AudioSource>();
        ASSERT_NE(pooledSource, nullptr);
        EXPECT_FALSE(pooledSource->playOnStart());
        EXPECT_FALSE(pooledSource->loop());
    }
    EXPECT_EQ(mgr().soundSource().IdleCount(), 3);
}

TEST_F(MusicTest, AnExistingBgmObjectIsAdoptedWithItsSource) {
    // Created before the first mgr() call, so that the manager finds it by name and moves it under
    // itself instead of making its own.
    engine::GameObject& existing = m_engine.scene().CreateGameObject("[_BGM]");
    auto* source = existing.AddComponent<engine::AudioSource>();
    EXPECT_EQ(mgr().bgmSource(), source);
    EXPECT_EQ(existing.transform().parent(), &mgr().transform());
    EXPECT_FALSE(source->playOnStart());
}

TEST_F(MusicTest, TheManagerAndItsChildrenSurviveASceneLoad) {
    QirMusicMgr* before = &mgr();
    m_engine.scene().Unload();
    Frames(1);
    EXPECT_EQ(&mgr(), before);
    EXPECT_NE(mgr().bgmSource(), nullptr);
    // Playing a sound needs the pooled sources, so this shows that they survived along with the
    // manager.
    EXPECT_TRUE(mgr().PlaySound2D(music_test::kSelect));
}

TEST_F(MusicTest, PreloadCountsEveryClipAndKeepsTheFirstOfADuplicateName) {
    AddClip("Audios/shoot/" + music_test::kSelect, 0.5);
    AddClip("Audios/shoot/shot", 0.5);
    engine::CapturingLogSink log;
    // This first call runs the preload, with the extra clips and the log sink already in place.
    mgr();
    EXPECT_TRUE(log.Contains(
        LogSeverity::Warning,
        "SoundManager.LoadSounds() : clip is Exist in m_AudioClipsDic, clip.name = CommonSelect #1"));
    EXPECT_EQ(log.Count(LogSeverity::Warning), 1u);
    // The fixture writes seven clips and this test two more. One of the nine repeats a name, which
    // leaves 8.
    EXPECT_TRUE(
        log.Contains(LogSeverity::Log, "SoundManager: LoadSounds() : Finished! AudioClips.Count = 8"));
    auto& resources = engine::Resources::For(m_engine);
    // The clip under "Audios" wins over the one of the same name under "Sounds", so "Audios" is
    // read first.
    EXPECT_EQ(mgr().GetAudioClip(music_test::kSelect),
              resources.Load<AudioClip>("Audios/shoot/" + music_test::kSelect));
}

TEST_F(MusicTest, ClipsAreFoundByNameAndLoadedOnDemandFromTheSoundFolders) {
    EXPECT_FALSE(mgr().GetAudioClip(""));
    EXPECT_FALSE(mgr().GetAudioClip("nothing"));
    ClipPtr select = mgr().GetAudioClip(music_test::kSelect);
    ASSERT_TRUE(select);
    EXPECT_EQ(select->name(), music_test::kSelect);

    // The preload is over by now, so this file can only be found by loading it on demand.
    AddClip("Sounds/added later", 0.1);
    ClipPtr added = mgr().GetAudioClip("added later");
    ASSERT_TRUE(added);
    // The same pointer the second time: a clip loaded on demand is kept.
    EXPECT_EQ(mgr().GetAudioClip("added later"), added);

    // A clip destroyed under the table is loaded afresh.
    engine::Resources::For(m_engine).Unload<AudioClip>("Sounds/" + music_test::kSelect);
    ClipPtr reloaded = mgr().GetAudioClip(music_test::kSelect);
    ASSERT_TRUE(reloaded);
    // The old clip is still held by "select", so the new one cannot get the same address and the
    // comparison is reliable.
    EXPECT_NE(reloaded, select);
}

TEST_F(MusicTest, EveryPlayCallAnswersFalseForAMissingClipPlaysNothingAndNamesItOnce) {
    // Sets the manager up before the sink exists, which keeps the preload's messages out of the
    // count below.
    mgr();
    engine::CapturingLogSink log;
    const ClipPtr none;
    // The calls are wrapped so that they run one by one in the loop, where a failure names the
    // call that caused it.
    const std::vector<std::pair<const char*, std::function<bool()>>> calls{
        {"PlayBGM by name", [&] { return mgr().PlayBGM("missing"); }},
        {"PlayBGM by clip", [&] { return mgr().PlayBGM(none); }},
        {"PlayBGMFadeIn by name", [&] { return mgr().PlayBGMFadeIn("missing", 1.0f); }},
        {"PlayBGMFadeIn by clip", [&] { return mgr().PlayBGMFadeIn(none, 1.0f); }},
        {"PlaySound2D by name", [&] { return mgr().PlaySound2D("missing"); }},
        {"PlaySound2D by clip", [&] { return mgr().PlaySound2D(none); }},
        {"PlaySound3D by name",
         [&] {
             return mgr().PlaySound3D("missing", {1, 2, 0});
         }},
        {"PlaySound3D by clip",
         [&] {
             return mgr().PlaySound3D(none, {1, 2, 0});
         }},
    };
    for (const auto& [what, call] : calls) EXPECT_FALSE(call()) << what;
    mgr().CrossFadeBGM("missing", 0.1f, 0.1f);
    // Three frames outlast the two fades of 0.1 seconds, so a track started late by the cross-fade
    // would show up.
    Frames(3);
    EXPECT_TRUE(recorder().history().empty());
    EXPECT_FALSE(mgr().IsBGMPlaying());
    // The name is asked for five times, counting the cross-fade, and logged once. The calls with a
    // null clip log nothing.
    ASSERT_EQ(log.Entries().size(), 1u) << "a missing clip is named once, however often it is asked for";
    EXPECT_TRUE(log.Contains("no sound clip \"missing\""));
}

}  // namespace
