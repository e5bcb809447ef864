/*
 * Sends game events through EventMgr and UniqueEventMgr and checks what reaches the two services
 * behind SDK_ThirdPart, either recording doubles or the local ones that write lines to a file. A
 * test puts its services in with UseServices, calls Init, then sends; until analytics reports
 * ready its events wait in a cache, while the app-events service misses what came before its
 * start. SDK_ThirdPart and GameSaveController are reached through static calls, so the fixtures
 * set the store factory before they ask for the save. The once-only tests build several runs in
 * turn over one save file, each reading what the last one saved.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>

#include "RecordingAnalytics.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/FrameDriver.h"
#include "engine/platform/RotatingLineFile.h"
#include "engine/prefs/PreferenceStore.h"
#include "game/data/GameSaveController.h"
#include "game/services/EventMgr.h"
#include "game/services/LocalAnalyticsService.h"
#include "game/services/SDK_ThirdPart.h"
#include "game/services/UniqueEventMgr.h"
#include "support/TempDirectory.h"

namespace services_test {
namespace {

using hushvale::EventMgr;
using hushvale::EventParams;
using hushvale::GameSaveController;
using hushvale::SDK_ThirdPart;
using hushvale::UniqueEventMgr;

constexpr double kFrameSeconds = 1.0 / 60.0;

// A run with a save in the given store and recording analytics services.
class AnalyticsTest : public ::testing::Test {
protected:
    // Members are built before a constructor's body runs, so m_engine already stands when the body
    // asks for the save controller. The factory has to go in before that Instance() call for the
    // save to come from the given store. The fixed version 1.0.0 is what the tests look for under
    // first_version.
    explicit AnalyticsTest(std::function<engine::PreferenceStore()> store = [] {
        return engine::PreferenceStore::InMemory();
    }) {
        GameSaveController::SetStoreFactory(std::move(store));
        GameSaveController::Instance()->GData().firstVersion = "1.0.0";
    }
    void Frames(int frames) {
        for (int frame = 0; frame < frames; ++frame) m_engine.Step(kFrameSeconds);
    }
    hushvale::GameData& Save() { return GameSaveController::Instance()->GData(); }

    engine::Engine m_engine;
};

TEST_F(AnalyticsTest, EventsBeforeTheAnalyticsServiceIsReadyArriveLaterOnceInOrderWithTheirOwnParameters) {
    // With false the services hold their start callbacks until Release, which lets the test send
    // events while neither is ready.
    RecordedEvents events(false);
    SDK_ThirdPart::UseServices(events.Make());
    SDK_ThirdPart::Init();
    EventMgr::SendClickStart();
    EventMgr::SendLevelStart(hushvale::GameType::GhostMode, hushvale::LevelType::OneLevel);
    EXPECT_EQ(events.Size(), 0u) << "neither service is ready";
    EXPECT_EQ(SDK_ThirdPart::CachedEventCount(), 2u);

    events.Release();
    EventMgr::SendClickReady();
    // The two cached events are flushed in the order they were sent, so the one sent after Release
    // comes third. The ASSERT on the size keeps the indexing below inside the vector.
    const std::vector<RecordedEvent> analytics = events.All();
    ASSERT_EQ(analytics.size(), 3u);
    EXPECT_EQ(analytics[0].name, "s_click_start");
    EXPECT_EQ(analytics[1].name, "s_level_start");
    // The enum values travel as their numbers: GhostMode and OneLevel both read 1.
    EXPECT_EQ(analytics[1].Text("type"), "1");
    EXPECT_EQ(analytics[1].Text("leveltype"), "1");
    EXPECT_EQ(analytics[2].name, "s_click_ready");
    EXPECT_EQ(SDK_ThirdPart::CachedEventCount(), 0u);
    // The app-events service hears only what came after its start, and its activation.
    EXPECT_EQ(events.Count("s_click_start", RecordedEvents::kAppEvents), 0u);
    EXPECT_EQ(events.Count("s_click_ready", RecordedEvents::kAppEvents), 1u);
    EXPECT_EQ(events.Count(std::string(SDK_ThirdPart::kActivateAppEvent), RecordedEvents::kAppEvents), 1u);
}

TEST_F(AnalyticsTest, EveryEventCarriesTheVersionsAndTruthValuesTravelAsText) {
    RecordedEvents events;
    events.UseNow();
    Save().isUpgradeVersion = true;
    EventMgr::SendCanWatchVideo(false);
    for (const std::string service : {RecordedEvents::kAnalytics, RecordedEvents::kAppEvents}) {
        const std::vector<RecordedEvent> sent = events.Named("s_canwatchvideo", service);
        ASSERT_EQ(sent.size(), 1u) << service;
        // Text gives a real bool as "bool false", so a match with plain "false" shows that the
        // value was sent as a string, not merely that it was false.
        EXPECT_EQ(sent[0].Text("can"), "false") << service;
        EXPECT_EQ(sent[0].Text("first_version"), "1.0.0") << service;
        EXPECT_EQ(sent[0].Text("isUpgradeVersion"), "true") << service;
    }
}

TEST_F(AnalyticsTest, AnEventWithoutANameIsRefusedWithAnError) {
    RecordedEvents events;
    events.UseNow();
    // Starting the services already records the app_activate event, so the count is compared with
    // an earlier one and not with zero.
    const size_t before = events.Size();
    engine::CapturingLogSink log;
    EventParams params;
    SDK_ThirdPart::SendEvent("", &params);
    EXPECT_EQ(events.Size(), before);
    EXPECT_TRUE(log.Contains(engine::LogSeverity::Error, "SendEvent error"));
}

TEST_F(AnalyticsTest, StandardEventsGoToTheAppEventsServiceOnlyOnceItIsReady) {
    RecordedEvents events(false);
    SDK_ThirdPart::UseServices(events.Make());
    SDK_ThirdPart::Init();
    // Sent while the service still waits for its start. Unlike an analytics event it is not
    // cached, so it must be missing even after Release.
    EventMgr::SendStandard_AdImpression(EventMgr::kAdTypeVideo);
    events.Release();
    EventMgr::SendStandard_AdClick(EventMgr::kAdTypeInterstitial);
    EventMgr::SendStandard_Rated(4);
    EXPECT_EQ(events.Count("AdImpression", RecordedEvents::kAppEvents), 0u) << "sent before the start";
    ASSERT_EQ(events.Count("AdClick", RecordedEvents::kAppEvents), 1u);
    // The ASSERT above guards this index; reading [0] of an empty vector is undefined behaviour.
    EXPECT_EQ(events.Named("AdClick", RecordedEvents::kAppEvents)[0].Text("ad_type"), "interstitial");
    EXPECT_EQ(events.Named("Rated", RecordedEvents::kAppEvents)[0].Text("star"), "4");
    EXPECT_TRUE(events.Named("app_activate", RecordedEvents::kAppEvents)[0].params == std::nullopt)
        << "an empty map goes as none";
    EXPECT_EQ(events.Count("AdClick"), 0u) << "not an analytics event";
}

TEST_F(AnalyticsTest, TheMatchEventsCountTheirTimeFromTheStart) {
    RecordedEvents events;
    events.UseNow();
    EventMgr::SendLevelStart(hushvale::GameType::Classic, hushvale::LevelType::Endless);
    engine::HeadlessDriver(m_engine, 0.1).RunSeconds(12.25);
    EventMgr::SendLevelDoorUp(3);
    engine::HeadlessDriver(m_engine, 0.1).RunSeconds(113.45);  // 125.7 s in all
    EventMgr::SendLevelFinish(true, hushvale::GameType::Classic, hushvale::LevelType::Endless);
    EventMgr::SendLevelFinish(false, hushvale::GameType::Classic, hushvale::LevelType::Endless);

    const RecordedEvent door = events.Named("s_level_door_up")[0];
    EXPECT_EQ(door.Text("level"), "3");
    // std::get throws if the time is held as anything but a float. 12.25 s is no whole number of
    // 0.1 s steps, so the run may end on a neighbouring step; the tolerance accepts 12.19 to
    // 12.41.
    EXPECT_NEAR(std::get<float>(door.params->at("time")), 12.3f, 0.11f) << "a fraction";
    const std::vector<RecordedEvent> finishes = events.Named("s_level_finish");
    ASSERT_EQ(finishes.size(), 2u);
    // Rounding 125.7 would give 126, so 125 tells the two apart.
    EXPECT_EQ(finishes[0].Text("time"), "125") << "whole seconds, truncated";
    EXPECT_EQ(finishes[0].Text("success"), "true");
    EXPECT_EQ(finishes[1].Text("success"), "false");
    EXPECT_EQ(finishes[0].Text("type"), "0");
}

TEST_F(AnalyticsTest, PlacementsTravelAsText) {
    RecordedEvents events;
    events.UseNow();
    EventMgr::SendUserClickVideoAd(hushvale::AdVideoSceneName::解锁鬼模式);
    EventMgr::SendUserClickVideoFail(hushvale::AdVideoSceneName::鬼复活);
    EventMgr::SendUserTriggerInsert(hushvale::AdInsertSceneName::游戏结算插屏);
    EXPECT_EQ(events.Named("s_user_clickvideo")[0].Text("type"), "6");
    EXPECT_EQ(events.Named("s_user_clickvideo_fail")[0].Text("type"), "14");
    EXPECT_EQ(events.Named("s_user_trigger_insert")[0].Text("type"), "0");
    // Text turns a number into digits as well, so the comparisons above would also pass for an
    // integer 6. This checks the kind that is really held.
    EXPECT_TRUE(std::holds_alternative<std::string>(events.Named("s_user_clickvideo")[0].params->at("type")));
}

TEST_F(AnalyticsTest, EventsFromOtherThreadsAreDeliveredWhole) {
    RecordedEvents events(false);
    SDK_ThirdPart::UseServices(events.Make());
    SDK_ThirdPart::Init();
    constexpr int kPerThread = 200;
    // No ASSERT may stand between this line and join(): it would return with the thread still
    // joinable, and the destructor of std::thread then ends the program.
    std::thread loader([] {
        for (int i = 0; i < kPerThread; ++i) EventMgr::SendAdLoadFail(EventMgr::kAdTypeVideo, "NO_FILL");
    });
    // Half of this thread's 200 events go out before Release and half after it, so both the cached
    // and the direct path run while the loader is sending.
    for (int i = 0; i < kPerThread / 2; ++i) EventMgr::SendClickReady();
    events.Release();
    for (int i = 0; i < kPerThread / 2; ++i) EventMgr::SendClickReady();
    loader.join();
    // The loader has been joined, so the counts are final. Its events may have fallen on either
    // side of Release; whichever way each went, all 200 must arrive, neither lost in the flush nor
    // sent twice.
    EXPECT_EQ(events.Count("s_adloadfail"), static_cast<size_t>(kPerThread));
    EXPECT_EQ(events.Count("s_click_ready"), static_cast<size_t>(kPerThread));
    EXPECT_EQ(events.Named("s_adloadfail")[0].Text("reason"), "NO_FILL");
    EXPECT_EQ(SDK_ThirdPart::CachedEventCount(), 0u);
}

TEST_F(AnalyticsTest, WithoutServicesEventsGoNowhereAndNothingPilesUp) {
    // Both service pointers are null here. No start will ever be reported, so events held back
    // would only grow the cache; they have to be dropped instead.
    SDK_ThirdPart::UseServices({});
    SDK_ThirdPart::Init();
    EventMgr::SendClickStart();
    EXPECT_EQ(SDK_ThirdPart::CachedEventCount(), 0u);
}

TEST(LocalAnalyticsLine, IsOneJsonObjectWithTheParametersOfTheirKinds) {
    // One parameter of each kind the line must tell apart: text is written in quotes, the integer
    // and the float without. 1.5 has an exact binary form, so it prints without stray digits.
    const EventParams params{{"success", std::string("true")}, {"time", int32_t{125}}, {"door", 1.5f}};
    // The expected keys stand in alphabetical order, not in the order written above. Null
    // parameters, in the second call, still give an empty object, so a reader can rely on the
    // params key.
    EXPECT_EQ(hushvale::LocalAnalyticsService::LineOf("analytics", "s_level_finish", &params),
              R"({"service":"analytics","event":"s_level_finish","params":{"door":1.5,"success":"true","time":125}})");
    EXPECT_EQ(hushvale::LocalAnalyticsService::LineOf("app_events", "app_activate", nullptr),
              R"({"service":"app_events","event":"app_activate","params":{}})");
}

TEST_F(AnalyticsTest, TheLocalServicesWriteOneLineAnEventOnceStarted) {
    const engine::test::TempDirectory folder;
    auto file = std::make_shared<engine::RotatingLineFile>(folder.File("events.jsonl"));
    SDK_ThirdPart::UseServices(hushvale::LocalAnalyticsService::Over(file));
    SDK_ThirdPart::Init();
    EventMgr::SendClickStart();
    EXPECT_EQ(engine::test::ReadBytes(folder.File("events.jsonl")), "") << "ready on the next frame";
    // This frame lets the services report their start, which writes the cached click event for
    // analytics and the activation for app events.
    Frames(1);
    EventMgr::SendDauEvent();
    const std::string lines = engine::test::ReadBytes(folder.File("events.jsonl"));
    EXPECT_NE(lines.find(R"({"service":"analytics","event":"s_click_start","params":{"first_version":"1.0.0","isUpgradeVersion":"false"}})"),
              std::string::npos)
        << lines;
    EXPECT_NE(lines.find(R"({"service":"app_events","event":"app_activate","params":{}})"), std::string::npos);
    EXPECT_NE(lines.find(R"({"service":"app_events","event":"s_dau_event")"), std::string::npos);
    // The click came before the app-events start, and that service gets nothing from the cache, so
    // its line must be absent.
    EXPECT_EQ(lines.find(R"({"service":"app_events","event":"s_click_start")"), std::string::npos);
}

// The same run over a store in which the analytics setting is 0. The factory writes the setting
// before it hands the store out, so the save controller never sees the store without it.
class AnalyticsSwitchedOffTest : public AnalyticsTest {
protected:
    AnalyticsSwitchedOffTest()
        : AnalyticsTest([] {
              engine::PreferenceStore store = engine::PreferenceStore::InMemory();
              store.SetInt(hushvale::LocalAnalyticsService::kEnabledKey, 0);
              return store;
          }) {}
};

TEST_F(AnalyticsSwitchedOffTest, TheSettingLeavesTheGameWithoutServices) {
    // Null in both places is what UseServices({}) passes above: events are dropped and nothing is
    // cached.
    const SDK_ThirdPart::Services services = hushvale::LocalAnalyticsService::InUserDataFolder();
    EXPECT_EQ(services.appEvents, nullptr);
    EXPECT_EQ(services.analytics, nullptr);
}

// ---- Once-only events and the play-time counter ------------------------------------------

class OnceOnlyTest : public ::testing::Test {
protected:
    // A launch: a fresh run over the same save file.
    struct Launch {
        // The order matters: the factory before the first Instance(), so that the save comes from
        // the file, and the recording services before UniqueEventMgr, so that what it sends on
        // coming up is recorded.
        explicit Launch(const std::filesystem::path& file) {
            GameSaveController::SetStoreFactory([file] { return engine::PreferenceStore(file); });
            GameSaveController::Instance();  // as the boot does, before the events
            events.UseNow();
            UniqueEventMgr::Instance();
        }
        // Writes the save while the engine member still exists, since members are destroyed after
        // this body. The next Launch on the same file depends on it for the play time and the
        // events already sent.
        ~Launch() { GameSaveController::Instance()->Save(); }
        hushvale::GameData& Save() { return GameSaveController::Instance()->GData(); }
        // A step of 0.25 s is exact in binary, so whole seconds are whole numbers of steps: 30 s
        // is 120 steps with no drift. The member named engine does not hide the namespace, because
        // a name before :: is looked up among namespaces and types only.
        void Seconds(double seconds) { engine::HeadlessDriver(engine, 0.25).RunSeconds(seconds); }

        engine::Engine engine;
        RecordedEvents events;
    };
    // The factory set by the last Launch names a file in m_folder, which is removed after this
    // body, so the factory is dropped first.
    ~OnceOnlyTest() override { GameSaveController::SetStoreFactory({}); }

    engine::test::TempDirectory m_folder;
    // Has to be declared after m_folder, as its initialiser uses it.
    std::filesystem::path m_file = m_folder.File("preferences.sqlite");
};

TEST_F(OnceOnlyTest, AreSentOncePerSaveAcrossLaunchesWhileTheStartEventComesEveryLaunch) {
    for (int launch = 0; launch < 2; ++launch) {
        Launch run(m_file);
        // The second press must add nothing within a launch, and the second launch must add
        // nothing at all, because the save remembers the names already sent.
        for (int press = 0; press < 2; ++press) {
            UniqueEventMgr::Instance()->SendUniqueEvent(UniqueEventMgr::kTouchBed);
            UniqueEventMgr::Instance()->SendUniqueEvent(UniqueEventMgr::kFirstAdFail);
        }
        EXPECT_EQ(run.events.Count("s_user_start_game"), 1u) << "launch " << launch;
        EXPECT_EQ(run.events.Count("s_touch_bed"), launch == 0 ? 1u : 0u) << "launch " << launch;
        EXPECT_EQ(run.events.Count("s_user_first_ad_fail"), launch == 0 ? 1u : 0u) << "launch " << launch;
    }
    Launch third(m_file);
    EXPECT_TRUE(third.Save().IsContainOneTimeEvent("s_touch_bed"));
}

TEST_F(OnceOnlyTest, TheOneMinuteEventComesAtSixtySecondsOfPlayOnceAcrossLaunches) {
    {
        // Each Launch sits in its own block so that its destructor saves before the next one reads
        // the file.
        Launch run(m_file);
        run.Seconds(30.0);
        EXPECT_EQ(run.Save().playTime, 30);
        EXPECT_EQ(run.events.Count("s_user_1min"), 0u);
    }
    {
        Launch run(m_file);
        EXPECT_EQ(run.Save().playTime, 30) << "the counter goes on from the save";
        // 30 saved seconds and 29 more make 59, one short of the event.
        run.Seconds(29.0);
        EXPECT_EQ(run.events.Count("s_user_1min"), 0u) << "59 seconds";
    }
    {
        Launch run(m_file);
        run.Seconds(1.0);
        EXPECT_EQ(run.events.Count("s_user_1min"), 1u) << "one second into the launch after 59";
        run.Seconds(5.0);
        EXPECT_EQ(run.Save().playTime, 60) << "the counter stops at the minute";
    }
    Launch later(m_file);
    // 70 s would pass the minute even if the counter began again at zero, so a count of 0 shows
    // that the event is spent for this save.
    later.Seconds(70.0);
    EXPECT_EQ(later.events.Count("s_user_1min"), 0u);
}

TEST_F(OnceOnlyTest, ANegativeSavedPlayTimeStartsAgainFromOne) {
    {
        Launch run(m_file);
        run.Save().playTime = -40;
    }
    Launch run(m_file);
    run.Seconds(1.0);
    // Counting on from -40 would give -39 after a second.
    EXPECT_EQ(run.Save().playTime, 1);
}

}  // namespace
}  // namespace services_test
