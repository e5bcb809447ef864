/*
 * Tests the ad layer from request to report, first over a fake service steered by hand, then over
 * the local one. The fake and the test share one Script: the ad layer leaves its listeners there,
 * and the test calls them to play the service's part, then reads which loads were asked for.
 * Results come back through finish callbacks and recorded analytics events. The fake's factory has
 * to be set before the menus' fixture is built, which the order of the base classes ensures.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "MenuTest.h"
#include "engine/ui/Text.h"
#include "RecordingAnalytics.h"
#include "game/data/LocalizationMgr.h"
#include "game/hud/RewardedVideo.h"
#include "game/popups/Panel_Tip.h"
#include "game/data/GameSaveController.h"
#include "game/services/ADMediation_SDK.h"
#include "game/services/AdSettings.h"
#include "game/services/AdMgr.h"
#include "game/services/AdTMgr.h"
#include "game/services/AdtInterstitial.h"
#include "game/services/AdtVideo.h"
#include "game/services/IAdMediationService.h"
#include "game/services/InterstitialPoint.h"
#include "game/services/LocalAdMediation.h"

namespace menus_test {
namespace {

using hushvale::AdFormat;
using hushvale::AdMgr;
using hushvale::AdVideoSceneName;
using services_test::RecordedEvents;

// An ad service the test drives: it starts, loads and shows only when told, and says what
// it was asked.
class FakeAdService final : public hushvale::IAdMediationService {
public:
    // Owned jointly by the test and the service through a shared pointer, so the test can steer
    // and read it whatever becomes of the service object.
    struct Script {
        // Filled only when reportInitAtOnce is false; the test calls it to let the service start.
        std::function<void()> onInitialized;
        std::map<AdFormat, hushvale::AdUnitListener> listeners;
        std::map<AdFormat, std::vector<double>> loadTimes;  // real seconds of each load asked
        // A format never loaded reads as false, because looking it up creates the entry with that
        // value.
        std::map<AdFormat, bool> ready;
        std::map<AdFormat, int> shows;
        bool failLoads = false;
        bool reportInitAtOnce = true;
        // Empty until the fixture's constructor body sets it; loads asked before that are stamped
        // 0.0.
        std::function<double()> clock;
    };

    explicit FakeAdService(std::shared_ptr<Script> script) : m_script(std::move(script)) {}

    void Initialize(std::string_view, std::function<void()> onInitialized) override {
        // Either the callback runs before Initialize returns, or it is kept until the test calls
        // it.
        if (m_script->reportInitAtOnce) {
            onInitialized();
        } else {
            m_script->onInitialized = std::move(onInitialized);
        }
    }
    void SetListener(AdFormat format, std::string_view, hushvale::AdUnitListener listener) override {
        m_script->listeners[format] = std::move(listener);
    }
    // Answers within the call, so the caller hears of success or failure before Load returns. A
    // failure leaves the ready flag as it was.
    void Load(AdFormat format, std::string_view) override {
        m_script->loadTimes[format].push_back(m_script->clock ? m_script->clock() : 0.0);
        if (m_script->failLoads) {
            m_script->listeners[format].onLoadFailed("NETWORK_ERROR");
        } else {
            m_script->ready[format] = true;
            m_script->listeners[format].onLoaded();
        }
    }
    bool IsReady(AdFormat format, std::string_view) override { return m_script->ready[format]; }
    // Uses up the loaded ad and reports nothing: the test has to call onDisplayed, onHidden and
    // the others itself.
    void Show(AdFormat format, std::string_view) override {
        m_script->ready[format] = false;
        ++m_script->shows[format];
    }

private:
    std::shared_ptr<Script> m_script;
};

// Set before the menus' fixture starts the ad layer, so it starts over the fake.
struct UsesFakeAds {
    explicit UsesFakeAds(bool reportsInitAtOnce = true) {
        // Written before the factory is set, so a service can't be made with the flag still at its
        // default.
        script->reportInitAtOnce = reportsInitAtOnce;
        // The factory keeps its own copy of the shared pointer, so every service it makes works on
        // the same Script.
        hushvale::AdTMgr::SetServiceFactory([s = script] { return std::make_unique<FakeAdService>(s); });
    }
    // The factory outlives the test, so it is cleared here, or a later test would start over this
    // fake. Bases are destroyed in reverse order, so this runs after the menus' fixture is gone.
    ~UsesFakeAds() { hushvale::AdTMgr::SetServiceFactory({}); }

    std::shared_ptr<FakeAdService::Script> script = std::make_shared<FakeAdService::Script>();
};

// What the tip banner says while it runs.
std::string TipShown(framework::UIManager& ui) {
    // An empty string stands for three cases: no tip window, a banner that is not running, or one
    // without a text. A caller that expects a message should also check that it is not empty.
    auto* tip = ui.GetWindow<hushvale::Panel_Tip>();
    const engine::Text* text = tip && tip->IsTipRunning() ? tip->TipText() : nullptr;
    return text ? text->text() : "";
}

// UsesFakeAds must stay first in the list: bases are built from left to right, and MenuTest starts
// the ad layer.
class AdLayerTest : public UsesFakeAds, public MenuTest {
protected:
    AdLayerTest() {
        // Unscaled time goes on while the game is paused, which the retry test needs. The engine
        // exists only once MenuTest is built, so the clock can't be set any earlier.
        script->clock = [this] { return m_engine.time().unscaledTimeAsDouble(); };
        // Recording begins after the ad layer has started, so events sent during the start are not
        // among those counted.
        events.UseNow();
    }
    hushvale::AdUnitListener& Listener(AdFormat format) { return script->listeners[format]; }
    // Adds an entry at each call, so a test sees how often and in what order requests ended, not
    // only the last result.
    AdMgr::FinishCallback Record() {
        return [this](bool success) { finished.push_back(success); };
    }

    RecordedEvents events;
    std::vector<bool> finished;
};

TEST_F(AdLayerTest, AVideoFinishesOnceWithTrueOnlyWhenItsRewardCameBeforeItClosed) {
    ASSERT_TRUE(AdMgr::IsCanPlayVideo());
    AdMgr::ShowRewardVideo(Record());
    Listener(AdFormat::Rewarded).onDisplayed();
    Listener(AdFormat::Rewarded).onRewardReceived();
    Listener(AdFormat::Rewarded).onHidden();
    EXPECT_EQ(finished, std::vector<bool>{true});

    AdMgr::ShowRewardVideo(Record());
    Listener(AdFormat::Rewarded).onDisplayed();
    Listener(AdFormat::Rewarded).onHidden();  // closed before its reward
    Listener(AdFormat::Rewarded).onHidden();  // a late second report finds no request
    EXPECT_EQ(finished, (std::vector<bool>{true, false}));

    AdMgr::ShowRewardVideo(Record());
    Listener(AdFormat::Rewarded).onDisplayFailed();
    EXPECT_EQ(finished, (std::vector<bool>{true, false, false}));
    // One load at the start and one after each of the four end reports, counting the late second
    // onHidden and the failed display: 1 + 4 = 5.
    EXPECT_EQ(script->loadTimes[AdFormat::Rewarded].size(), 5u) << "loaded again after every end";
}

// The first callback is dropped without a call, neither when it is replaced nor when the video
// closes; a single entry in the list shows both.
TEST_F(AdLayerTest, TheSecondRequestsCallbackReplacesTheFirst) {
    std::vector<std::string> who;
    AdMgr::ShowRewardVideo([&who](bool) { who.push_back("first"); });
    AdMgr::ShowRewardVideo([&who](bool) { who.push_back("second"); });
    Listener(AdFormat::Rewarded).onRewardReceived();
    Listener(AdFormat::Rewarded).onHidden();
    EXPECT_EQ(who, std::vector<std::string>{"second"});
}

TEST_F(AdLayerTest, ReadinessIsAskedOfEachFormatOnItsOwn) {
    // Sets the flag directly, so readiness changes without a load and without a listener call.
    script->ready[AdFormat::Interstitial] = false;
    EXPECT_TRUE(AdMgr::IsCanPlayVideo());
    EXPECT_FALSE(AdMgr::IsCanShowInterstitialAD());
    script->ready[AdFormat::Rewarded] = false;
    script->ready[AdFormat::Interstitial] = true;
    EXPECT_FALSE(AdMgr::IsCanPlayVideo());
    EXPECT_TRUE(AdMgr::IsCanShowInterstitialAD());
    // Each question sends one event with its answer, so the two calls to IsCanPlayVideo leave
    // "true" and then "false".
    ASSERT_EQ(events.Count("s_canwatchvideo"), 2u);
    EXPECT_EQ(events.Named("s_canwatchvideo")[0].Text("can"), "true");
    EXPECT_EQ(events.Named("s_canwatchvideo")[1].Text("can"), "false");
    EXPECT_EQ(events.Named("s_canwatchinsert")[1].Text("can"), "true");
}

TEST_F(AdLayerTest, FailedLoadsRetryAfterTwoFourEightSixteenThirtyTwoThenEverySixtyFourSeconds) {
    script->failLoads = true;
    const double start = m_engine.time().unscaledTimeAsDouble();
    Listener(AdFormat::Rewarded).onHidden();  // a show ends: the unit loads again, and fails
    m_engine.time().SetTimeScale(0.0f);       // a paused match holds no retry
    // 900 steps of 0.25 s make 225 s. The seven waits add up to 190 s and an eighth would end at
    // 254 s, so the run holds all seven expected retries.
    for (int step = 0; step < 900; ++step) m_engine.Step(0.25);
    const std::vector<double>& loads = script->loadTimes[AdFormat::Rewarded];
    ASSERT_GE(loads.size(), 9u);
    const double expected[] = {2, 4, 8, 16, 32, 64, 64};
    // Entry 0 is the load made at the start, so entry 1 is the one asked for when the show ended,
    // and the waits are measured from there.
    ASSERT_NEAR(loads[1], start, 0.01);
    // A retry can only happen on a step, up to 0.25 s late, so the tolerance is a little wider
    // than one step.
    for (size_t i = 0; i < std::size(expected); ++i)
        EXPECT_NEAR(loads[i + 2] - loads[i + 1], expected[i], 0.3) << "retry " << i + 1;
    EXPECT_EQ(events.Named("s_adloadfail")[0].Text("adType"), "video");
    EXPECT_EQ(events.Named("s_adloadfail")[0].Text("reason"), "NETWORK_ERROR");
    EXPECT_GE(hushvale::AdtVideo::Instance()->Loader().RetryAttempt(), 7);

    script->failLoads = false;
    // 75 s is longer than the longest wait of 64 s, so the pending retry is sure to come and
    // succeed.
    for (int step = 0; step < 300; ++step) m_engine.Step(0.25);
    EXPECT_EQ(hushvale::AdtVideo::Instance()->Loader().RetryAttempt(), 0) << "a load resets the count";
    EXPECT_FALSE(hushvale::AdtVideo::Instance()->Loader().IsLoading());
}

TEST_F(AdLayerTest, TheServicesReportsFromAnotherThreadReachTheScreenOnTheMainThread) {
    const std::thread::id mainThread = std::this_thread::get_id();
    AdMgr::ShowRewardVideo([this, mainThread](bool success) {
        finished.push_back(success);
        EXPECT_EQ(std::this_thread::get_id(), mainThread);
    });
    std::thread service([this] {
        Listener(AdFormat::Rewarded).onDisplayed();
        Listener(AdFormat::Rewarded).onRewardReceived();
        Listener(AdFormat::Rewarded).onHidden();
    });
    // Joined before the check, so all three reports have been made and the list is not read while
    // another thread could write to it.
    service.join();
    EXPECT_TRUE(finished.empty()) << "not on the service's thread";
    // One frame on the main thread hands over the waiting reports, and the display event is
    // counted only after it.
    Frames(1);
    EXPECT_EQ(finished, std::vector<bool>{true});
    EXPECT_EQ(events.Count("s_user_video_imp"), 1u);
}

TEST_F(AdLayerTest, EachRequestIsWrappedInItsEvents) {
    ASSERT_TRUE(hushvale::RewardedVideo::Watch(AdVideoSceneName::解锁宠物, [] {}));
    Listener(AdFormat::Rewarded).onDisplayed();
    Listener(AdFormat::Rewarded).onClicked();
    hushvale::InterstitialPoint::Reach(hushvale::AdInsertSceneName::游戏结算插屏);
    Listener(AdFormat::Interstitial).onDisplayed();
    Listener(AdFormat::Interstitial).onHidden();
    // Closing the first one made the unit load again, and the fake loads at once, so the flag is
    // cleared by hand to make the second request fail.
    script->ready[AdFormat::Interstitial] = false;  // the next one has not loaded yet
    hushvale::InterstitialPoint::Reach(hushvale::AdInsertSceneName::游戏结算插屏);

    std::vector<std::string> names;
    for (const auto& event : events.All()) names.push_back(event.name);
    const std::vector<std::string> expected{"s_user_clickvideo", "s_canwatchvideo",      "s_watchvideo",
                                            "s_user_video_imp",  "s_user_trigger_insert", "s_canwatchinsert",
                                            "s_watchinsert",     "s_user_cp_imp",         "s_user_trigger_insert",
                                            "s_canwatchinsert",  "s_user_trigger_insert_fail"};
    // Compares the whole sequence, so a missing, extra or swapped event fails. The click adds
    // nothing to this list; it shows only among the app events below.
    EXPECT_EQ(names, expected);
    EXPECT_EQ(events.Named("s_user_clickvideo")[0].Text("type"), "10");
    std::vector<std::string> standard;
    for (const auto& event : events.All(RecordedEvents::kAppEvents))
        if (event.name == "AdImpression" || event.name == "AdClick") standard.push_back(event.name + " " + event.Text("ad_type"));
    EXPECT_EQ(standard, (std::vector<std::string>{"AdImpression video", "AdClick video", "AdImpression interstitial"}));
}

struct ReportsLater : UsesFakeAds {
    // Passes the flag through the constructor, because by the time a test body runs the ad layer
    // has already started.
    ReportsLater() : UsesFakeAds(false) {}
};

// The service reports its start only when the test says so.
class NotStartedTest : public ReportsLater, public MenuTest {
protected:
    NotStartedTest() { events.UseNow(); }
    RecordedEvents events;
};

TEST_F(NotStartedTest, NothingIsReadyUntilTheServiceHasStartedAndTheButtonTellsThePlayer) {
    bool granted = false;
    EXPECT_FALSE(hushvale::RewardedVideo::Watch(AdVideoSceneName::解锁鬼模式, [&granted] { granted = true; }));
    // The second press tells events sent each time from those sent once: two clicks are counted,
    // but only one first failure.
    EXPECT_FALSE(hushvale::RewardedVideo::Watch(AdVideoSceneName::解锁鬼模式, [&granted] { granted = true; }));
    EXPECT_FALSE(granted);
    EXPECT_EQ(TipShown(ui()), hushvale::LocalizationMgr::GetString("Video not Ready"));
    // Without this, an empty tip and an empty translation would count as a match.
    EXPECT_FALSE(TipShown(ui()).empty());
    EXPECT_EQ(events.Count("s_user_clickvideo"), 2u);
    EXPECT_EQ(events.Named("s_user_clickvideo_fail")[0].Text("type"), "6");
    EXPECT_EQ(events.Count("s_user_first_ad_fail"), 1u) << "once per installation";
    // The start is checked before readiness, so a press before it never gets as far as the
    // readiness event.
    EXPECT_EQ(events.Count("s_canwatchvideo"), 0u) << "nothing is asked before the start";
    EXPECT_FALSE(AdMgr::IsCanShowInterstitialAD());
    std::vector<bool> finished;
    AdMgr::ShowRewardVideo([&finished](bool success) { finished.push_back(success); });
    EXPECT_EQ(finished, std::vector<bool>{false}) << "a request that cannot be made ends at once";

    // The start leads straight to the first loads, which the fake fills at once, so both formats
    // are ready without a frame in between.
    script->onInitialized();
    EXPECT_TRUE(hushvale::ADMediation_SDK::Instance()->IsInit());
    EXPECT_TRUE(AdMgr::IsCanPlayVideo());
    EXPECT_TRUE(AdMgr::IsCanShowInterstitialAD());
}

// ---- The local service -----------------------------------------------------------------

class LocalAdTest : public MenuTest {
protected:
    LocalAdTest() { events.UseNow(); }
    // Whether ads are available is shared by all tests in the process, so it is turned back on for
    // the next one.
    ~LocalAdTest() override { AdMgr::SetAdsAvailable(true); }
    RecordedEvents events;
};

TEST_F(LocalAdTest, WithNoFillNothingIsReadyAndLoadsFailUntilFillComesBack) {
    ASSERT_TRUE(AdMgr::IsCanPlayVideo());
    AdMgr::SetAdsAvailable(false);
    // An ad that was ready a moment ago no longer counts once fill is gone.
    EXPECT_FALSE(AdMgr::IsCanPlayVideo());
    EXPECT_FALSE(AdMgr::IsCanShowInterstitialAD());
    // A show ends and the next load finds no fill.
    AdMgr::SetAdsAvailable(true);
    AdMgr::ShowRewardVideo({});
    // Fill goes away while the ad is on screen, so the show itself works and only the load after
    // closing fails.
    AdMgr::SetAdsAvailable(false);
    CloseAdEarly();
    ASSERT_EQ(events.Count("s_adloadfail"), 1u);
    EXPECT_EQ(events.Named("s_adloadfail")[0].Text("reason"), hushvale::LocalAdMediation::kNoFillError);
    AdMgr::SetAdsAvailable(true);
    EXPECT_FALSE(AdMgr::IsCanPlayVideo()) << "until the retry";
    // The first retry waits 2 s, so 2.5 s is just enough for it. Fill coming back doesn't load
    // anything by itself.
    Seconds(2.5);
    EXPECT_TRUE(AdMgr::IsCanPlayVideo());
}

TEST_F(LocalAdTest, TheNoFillSettingTakesEffectWhenTheServiceStarts) {
    hushvale::GameSaveController::Instance()->Store().SetInt(hushvale::AdSettings::kNoFillKey, 1);
    // A temporary service is enough: the no-fill state is static, so the running ad layer sees it
    // after this object is gone. The setting must be stored first, since it is read during
    // Initialize.
    hushvale::LocalAdMediation().Initialize("", {});
    EXPECT_TRUE(hushvale::LocalAdMediation::IsNoFill());
    EXPECT_FALSE(AdMgr::IsCanPlayVideo());
}

}  // namespace
}  // namespace menus_test
