/*
 * Checks the ad requests as a player meets them, through the simulated ad panel of the local
 * service. Each test makes a request with a recording callback, watches the ad to its end or
 * closes it early, and compares the list of results, so a missing or doubled report shows as well
 * as a wrong one.
 */
#include <gtest/gtest.h>

#include <vector>

#include "MenuTest.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/data/LocalizationMgr.h"
#include "game/services/AdMgr.h"
#include "game/services/Panel_SimulatedAd.h"

namespace menus_test {
namespace {

using hushvale::AdMgr;
using hushvale::Panel_SimulatedAd;

class AdMgrTest : public MenuTest {
protected:
    // Every report adds an entry, so the length of the list tells how many requests have ended.
    AdMgr::FinishCallback Record() {
        return [this](bool success) { m_finished.push_back(success); };
    }
    std::vector<bool> m_finished;
};

TEST_F(AdMgrTest, ARewardedVideoSucceedsOnlyWhenWatchedToTheEnd) {
    ASSERT_TRUE(AdMgr::IsCanPlayVideo());
    AdMgr::ShowRewardVideo(Record());
    ASSERT_TRUE(Shown<Panel_SimulatedAd>());
    // Stops one second short of the countdown's end, so closing now counts as leaving early.
    Seconds(Panel_SimulatedAd::kCountdownSeconds - 1.0);
    EXPECT_TRUE(m_finished.empty()) << "still counting";
    ui().GetWindow<Panel_SimulatedAd>()->OnClickCloseBtn();
    EXPECT_EQ(m_finished, std::vector<bool>{false});

    AdMgr::ShowRewardVideo(Record());
    WatchAdToTheEnd();
    EXPECT_EQ(m_finished, (std::vector<bool>{false, true}));
    // Gives a second, delayed report time to arrive before the size is checked.
    Seconds(2.0);
    EXPECT_EQ(m_finished.size(), 2u) << "each advertisement reports once";
}

TEST_F(AdMgrTest, TheCountdownRunsOverAPausedGame) {
    // At scale zero game time stands still, so the ad can only finish if its countdown runs on
    // real time.
    m_engine.time().SetTimeScale(0.0f);
    AdMgr::ShowRewardVideo(Record());
    WatchAdToTheEnd();
    EXPECT_EQ(m_finished, std::vector<bool>{true});
}

TEST_F(AdMgrTest, NoSecondAdvertisementWhileOneIsShowing) {
    AdMgr::ShowRewardVideo(Record());
    EXPECT_FALSE(AdMgr::IsCanPlayVideo());
    EXPECT_FALSE(AdMgr::IsCanShowInterstitialAD());
    WatchAdToTheEnd();
    EXPECT_TRUE(AdMgr::IsCanPlayVideo());
}

TEST_F(AdMgrTest, AnInterstitialReportsSuccessHoweverItIsClosed) {
    ASSERT_TRUE(AdMgr::IsCanShowInterstitialAD());
    AdMgr::ShowInterstitialAD(Record());
    CloseAdEarly();
    EXPECT_EQ(m_finished, std::vector<bool>{true});
}

// The card's hint: a reward only where there is one.
TEST_F(AdMgrTest, OnlyARewardedVideoPromisesAReward) {
    // Finds the text anew at each call, so it reads the hint of the ad now on screen.
    const auto hint = [this] {
        return ui().GetWindow<Panel_SimulatedAd>()->transform().Find("Card/Hint")->gameObject()
            .GetComponent<engine::Text>()->text();
    };
    AdMgr::ShowInterstitialAD(Record());
    // The hint is read after a frame has run on the new ad.
    Frames(1);
    EXPECT_EQ(hint(), hushvale::LocalizationMgr::GetString("The game goes on after the advertisement."));
    CloseAdEarly();
    AdMgr::ShowRewardVideo(Record());
    Frames(1);
    EXPECT_EQ(hint(), hushvale::LocalizationMgr::GetString("Watch to the end to earn the reward."));
}

TEST_F(AdMgrTest, WithoutAnAdvertisementARequestFailsAtOnce) {
    AdMgr::SetAdsAvailable(false);
    EXPECT_FALSE(AdMgr::IsCanPlayVideo());
    AdMgr::ShowRewardVideo(Record());
    // The failure is reported within the request itself: no frame has run since.
    EXPECT_EQ(m_finished, std::vector<bool>{false});
    EXPECT_FALSE(Shown<Panel_SimulatedAd>());
}

}  // namespace
}  // namespace menus_test
