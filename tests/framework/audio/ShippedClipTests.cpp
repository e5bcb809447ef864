/*
 * Runs the manager against the resources produced by the build instead of the fixture's tones, and
 * checks that the names listed from QirMusicDefine resolve to mono clips at 44100 Hz. It also
 * proves that they came from the preload, by comparing the resource cache size before and after
 * the lookups.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string_view>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "framework/audio/QirMusicDefine.h"
#include "framework/audio/QirMusicMgr.h"

namespace {

using framework::QirMusicDefine;

// Every clip name the framework offers must be a clip the build renders.
TEST(ShippedClipTest, EveryClipNameOfQirMusicDefineIsPreloadedFromTheBuiltResources) {
    engine::Engine engine;
    // HV_RESOURCE_BUILD_DIR has to be defined by the build as the directory that holds the
    // rendered clips.
    engine.AddService<engine::Resources>(engine, engine::ResourcesDef{.root = {HV_RESOURCE_BUILD_DIR}});
    // Installed before the manager exists, so a warning during the preload, such as one for a
    // duplicate clip name, fails the test.
    engine::CapturingLogSink log;
    framework::QirMusicMgr* manager = framework::QirMusicMgr::Instance();
    EXPECT_EQ(log.Count(engine::LogSeverity::Warning), 0u);
    // The list is kept by hand: a name added to QirMusicDefine is checked only once it is added
    // here too.
    const std::string_view names[] = {
        QirMusicDefine::BGM_Lobby,
        QirMusicDefine::BGM_LevelList,
        QirMusicDefine::BGM_LevelMap,
        QirMusicDefine::BGM_Game,
        QirMusicDefine::BGM_OutGame,
        QirMusicDefine::BGM_InGame,
        QirMusicDefine::Enter,
        QirMusicDefine::WinGame,
        QirMusicDefine::LoseGame,
        QirMusicDefine::WinGame_Score,
        QirMusicDefine::GetScore,
        QirMusicDefine::TurnEnd,
        QirMusicDefine::Star,
        QirMusicDefine::Star1_3,
        QirMusicDefine::Star2,
        QirMusicDefine::SwitchPage,
        QirMusicDefine::NormalButton,
        QirMusicDefine::OkButton,
        QirMusicDefine::CancelButton,
        QirMusicDefine::ScaleRulerScroll,
        QirMusicDefine::OpenWindow,
        QirMusicDefine::CloseWindow,
        QirMusicDefine::OpenReliveWindow,
        QirMusicDefine::CoinGet,
        QirMusicDefine::Warning,
        QirMusicDefine::Clap,
        QirMusicDefine::Clap_1,
        QirMusicDefine::Clap_2,
        QirMusicDefine::Combo1,
        QirMusicDefine::Combo2,
        QirMusicDefine::Combo3,
        QirMusicDefine::Combo4,
        QirMusicDefine::FoulCatcall,
        QirMusicDefine::BuySuccess,
        QirMusicDefine::Countdown,
        QirMusicDefine::Gold,
        QirMusicDefine::MatchSuccess,
        QirMusicDefine::Matching,
        QirMusicDefine::Lock,
        QirMusicDefine::CommonConfirm,
        QirMusicDefine::UnlockNewLevel,
    };
    // GetAudioClip can load a missing clip on demand, which would hide a gap in the preload. Such
    // a load would raise this count, so it is taken after the preload and before the first lookup.
    const size_t loaded = engine::Resources::For(engine).cachedCount();
    for (std::string_view name : names) {
        auto clip = manager->GetAudioClip(name);
        ASSERT_TRUE(clip) << name;
        EXPECT_EQ(clip->sampleRate(), 44100) << name;
        EXPECT_EQ(clip->channels(), 1) << name;
    }
    EXPECT_EQ(engine::Resources::For(engine).cachedCount(), loaded) << "all of them came with the preload";
}

}  // namespace
