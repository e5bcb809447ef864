/*
 * Covers players, handles that reserve one source of the sound pool until they are released.
 * Unlike a one-shot request, a player keeps its source between plays and while sound is switched
 * off. The tests read the pool's using, idle and total counts to see who holds a source.
 */
#include <memory>

#include "framework/audio/QirMusicMgr.h"
#include "framework/audio/QirMusicPlayer.h"
#include "tests/framework/audio/MusicTestFixture.h"

namespace {

using music_test::kSelect;
using music_test::kSteps;
using music_test::MusicTest;

TEST_F(MusicTest, ASoundPlayerSteersItsSource) {
    std::shared_ptr<framework::QirMusicPlayer> player = mgr().CreateSoundPlayer("ghost steps");
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->Name(), "ghost steps");
    player->SetIs2D(false);
    EXPECT_FALSE(player->Is2D());
    player->SetIs2D(true);
    EXPECT_TRUE(player->Is2D());
    // Volume and loop are set before Play, so the checks below also show that starting a clip does
    // not reset them.
    player->SetVolume(0.4f);
    player->SetLoop(true);
    player->Play(kSteps);
    EXPECT_TRUE(player->IsPlaying());
    EXPECT_TRUE(player->Loop());
    EXPECT_FLOAT_EQ(player->Volume(), 0.4f);
    EXPECT_TRUE(mgr().IsSoundPlaying(kSteps));
    player->Stop();
    EXPECT_FALSE(player->IsPlaying());
}

TEST_F(MusicTest, APlayersSourceIsNotSweptBackIntoThePoolBetweenPlays) {
    std::shared_ptr<framework::QirMusicPlayer> player = mgr().CreateSoundPlayer("clicks");
    player->Play(mgr().GetAudioClip(kSelect));
    // Ten frames make 1.0 s, while the clip lasts 0.25 s.
    Frames(10);  // long after the one-shot ended
    EXPECT_EQ(mgr().soundSource().UsingCount(), 1);
    // The player holds one of the three initial sources, which leaves two for three sounds, so the
    // pool has to grow to four. The names differ because equal requests within a frame are merged.
    for (int i = 0; i < 3; ++i) mgr().PlaySound2D(i == 0 ? "choose" : i == 1 ? "lock" : "knob");
    EXPECT_EQ(mgr().soundSource().SourceCount(), 4) << "other sounds never take the player's source";
    player->Play(kSelect);
    EXPECT_TRUE(player->IsPlaying());
}

TEST_F(MusicTest, ReleasingByNameReturnsTheSourceAndLeavesTheCallersPlayerInert) {
    std::shared_ptr<framework::QirMusicPlayer> first = mgr().CreateSoundPlayer("loop");
    std::shared_ptr<framework::QirMusicPlayer> second = mgr().CreateSoundPlayer("loop");
    first->SetLoop(true);
    first->Play(kSteps);
    // An empty or unknown name matches no player and must leave the running one alone.
    mgr().StopAndReleaseSoundPlayer("");
    mgr().StopAndReleaseSoundPlayer("unknown");
    EXPECT_TRUE(first->IsPlaying());

    mgr().StopAndReleaseSoundPlayer("loop");
    EXPECT_FALSE(first->IsPlaying());
    EXPECT_EQ(mgr().soundSource().UsingCount(), 1) << "only the first player of the name goes";
    // The caller's shared pointer outlives the release, so later calls on the player have to do
    // nothing, including a second Release.
    first->Play(kSteps);
    EXPECT_FALSE(first->IsPlaying());
    first->Release();

    second->Release();
    EXPECT_EQ(mgr().soundSource().UsingCount(), 0);
    EXPECT_EQ(mgr().soundSource().IdleCount(), 3);
}

TEST_F(MusicTest, PlayersFollowTheSoundSwitch) {
    std::shared_ptr<framework::QirMusicPlayer> player = mgr().CreateSoundPlayer("loop");
    player->SetLoop(true);
    player->Play(kSteps);
    mgr().DisableSound();
    EXPECT_FALSE(player->IsPlaying());
    // With sound off, Play must stay silent without costing the player its source.
    player->Play(kSteps);
    EXPECT_FALSE(player->IsPlaying());
    mgr().EnableSound();
    player->Play(kSteps);
    EXPECT_TRUE(player->IsPlaying()) << "the player kept its source through the switch";
}

}  // namespace
