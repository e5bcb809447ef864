/*
 * Plays the booted game through its own interface and checks three things: the tutorial's task
 * line over several matches, the analytics event sent at each trigger, and what a video offer does
 * when no video is ready. A recorder takes the place of the analytics services at boot, and the
 * tests read back what it received. The steps of play return false when they fail, so they are
 * chained with && and the first failure skips the rest. The event test runs its table as one long
 * session, while each video offer gets a booted game of its own.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "BootedGame.h"
#include "app/demos/GhostPlayScript.h"
#include "RecordingAnalytics.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "framework/windows/UIManager.h"
#include "game/data/ConfigController.h"
#include "game/data/GameData.h"
#include "game/data/GameSaveController.h"
#include "game/data/LocalizationMgr.h"
#include "game/data/PropConfig.h"
#include "game/economy/BuildController.h"
#include "game/hud/Panel_Game.h"
#include "game/hud/TutorialTaskLine.h"
#include "game/match/GameMain.h"
#include "game/popups/Panel_Tip.h"
#include "game/services/AdMgr.h"
#include "game/services/SDK_ThirdPart.h"
#include "game/survivors/BaseCharactor.h"
#include "game/world/RoomController.h"
#include "game/world/RoomPropsObj.h"
#include "game/world/UpLevelPlaceObj.h"

namespace {

using hushvale::GameMain;
using hushvale::LocalizationMgr;
using hushvale::PlayScript;
using services_test::RecordedEvent;
using services_test::RecordedEvents;

constexpr const char* kAwardButton = "Panel_Game/TaskLine/Root/AwardButton";
constexpr double kWindowSeconds = 2.0;
// Sized for the door's revival offer, which comes up only as the match goes on. ClickWhenShown
// uses it for its other windows too, at no cost, since the wait ends as soon as the window shows.
constexpr double kRevivalOfferSeconds = 600.0;
constexpr double kOpenSeconds = 1.0;

// Set before the boot, so the game's analytics services are the recording ones.
struct RecordsEvents {
    RecordsEvents() { events.UseAtBoot(); }
    // Both settings are static and would outlast the test: a later one in the same process would
    // get this recorder's factory or find the ads still off. Bases are destroyed in reverse order,
    // so this runs after BootedGame is gone, and events itself goes last.
    ~RecordsEvents() {
        hushvale::SDK_ThirdPart::SetServicesFactory({});
        hushvale::AdMgr::SetAdsAvailable(true);
    }
    RecordedEvents events;
};

// The order of the bases is needed. They are constructed as written, so RecordsEvents has put the
// recorder in place by the time BootedGame is constructed. Swapped, the events of the boot would
// be missed.
class FirstMatches : public RecordsEvents, public BootedGame {
protected:
    // Looked up again on each call, so no pointer is carried from one match into the next. It is
    // null when the HUD has no task line, which LineShown and IsAwardWaiting's wrapper turn into
    // false.
    hushvale::TutorialTaskLine* Line() {
        engine::GameObject* line = driver.FindUi("Panel_Game/TaskLine");
        return line ? line->GetComponent<hushvale::TutorialTaskLine>() : nullptr;
    }
    bool LineShown() { return Line() && Line()->IsShown(); }
    bool AwardWaiting() { return Line() && Line()->IsAwardWaiting(); }
    // A missing line gives an empty text, so a comparison with a task's description fails instead
    // of crashing.
    std::string LineText() {
        engine::GameObject* content = driver.FindUi("Panel_Game/TaskLine/Root/Content");
        const auto* text = content ? content->GetComponent<engine::Text>() : nullptr;
        return text ? text->text() : "";
    }
    // The index is a place in the configured list and not a task ID. Once the list is cut in the
    // test below, index 1 is the broom, whose ID is 3. An index past the end throws from at().
    static std::string Task(int index) {
        const auto& tasks = hushvale::ConfigController::Instance()->GetAllTutorialTask();
        return LocalizationMgr::GetString(tasks.at(static_cast<size_t>(index)).description);
    }
    // This is the tip inside the HUD, not the Panel_Tip window that the video offers use. It is
    // empty once the tip is no longer shown.
    std::string Tip() {
        auto* hud = framework::UIManager::Instance()->GetWindow<hushvale::Panel_Game>();
        return hud && hud->IsTipShown() ? hud->TipText() : "";
    }
    // The callers use the room without a null check, so they have to come after TakeARoom has
    // succeeded.
    hushvale::RoomController* Room() { return Me().AttachRoomCtr(); }
    // Under the rating prompt that comes over it.
    bool CloseTheGhostModeNews() {
        // The order is fixed by what lies on top: the news settles, the rating prompt over it is
        // declined, and only then can the close button take the click.
        return driver.RunUntil([] { return PlayScript::Settled("Panel_GhostUnLockTip"); }, kWindowSeconds) &&
               script.DeclineTheRating() && driver.ClickUi("Panel_GhostUnLockTip/Panel/CloseButton") &&
               script.Closed("Panel_GhostUnLockTip");
    }
    // A new prop is expected at level 1, where Upgrade below expects the present level plus one.
    // With no empty place left in the room the result is false and nothing is bought.
    bool BuildABroom() {
        hushvale::UpLevelPlaceObj* place = PlayScript::EmptyPlace(*Room());
        return place && script.BuyAt(*place, PlayScript::kBroom, PlayScript::kBroom, 1);
    }
};

// The authored list cut to its first task and "Build a broom", so the whole list can be
// finished in a match.
TEST_F(FirstMatches, TheTaskLineLeadsFromTakingARoomAndPaysEachAwardOnceUntilTheListIsDone) {
    // A reference into the live configuration, so the cut below changes the list the game itself
    // reads. A copy would leave the game with the whole list.
    auto& tasks = hushvale::ConfigController::Instance()->config->__TutorialConfigs;
    ASSERT_GE(tasks.size(), 3u);
    ASSERT_EQ(tasks[0].taskID, 1);
    // The braces copy both tasks before the old list is replaced, so reading tasks[2] here is
    // sound. The copies keep their IDs but not their places: the broom is tasks[1] from here on,
    // and the award record at the end still reads 1 and 3.
    tasks = {tasks[0], tasks[2]};
    const int takeARoomAward = tasks[0].singleTutorial.specialCoin;
    const int broomAward = tasks[1].singleTutorial.specialCoin;

    // The first match: "take a room" is done once the survivor lies down, and pays once; the
    // match ends with the broom still to build.
    ASSERT_TRUE(script.StartQuickMatch());
    EXPECT_TRUE(LineShown());
    EXPECT_EQ(LineText(), Task(0));
    EXPECT_FALSE(AwardWaiting());
    // Either outcome of the click passes, refused or taken, as long as no award is waiting
    // afterwards.
    EXPECT_FALSE(driver.ClickUi(kAwardButton) && AwardWaiting()) << "nothing to collect yet";
    ASSERT_NE(script.TakeARoom(), nullptr);
    EXPECT_TRUE(AwardWaiting());
    const int before = Save().SpecialCoin;
    ASSERT_TRUE(driver.ClickUi(kAwardButton));
    EXPECT_EQ(Save().SpecialCoin, before + takeARoomAward);
    EXPECT_TRUE(Line()->IsAwardFlying());
    EXPECT_EQ(LineText(), Task(1)) << "the next task shows";
    EXPECT_FALSE(AwardWaiting());
    // The result of this click is not checked. Whether or not the button still takes it, the coins
    // must stay where the first click left them.
    driver.ClickUi(kAwardButton);
    EXPECT_EQ(Save().SpecialCoin, before + takeARoomAward) << "paid once";
    driver.Seconds(kWindowSeconds);
    EXPECT_FALSE(Line()->IsAwardFlying()) << "the number rises and goes";
    // The record holds task IDs, here the ID 1 asserted at the top of the test.
    EXPECT_EQ(Save().tutorialAwardRecord, std::vector<int32_t>{1});
    ASSERT_TRUE(script.PlayToTheFinish());
    ASSERT_TRUE(script.CollectAndLeave());
    EXPECT_FALSE(Save().isFinishedTutorial) << "the match ended with the broom in progress";

    // Each later match starts from the first task again; its award pays nothing this time.
    const auto retakeTheFirstTask = [&] {
        // A failed ASSERT_ inside a lambda leaves only the lambda, so the calls are wrapped in
        // ASSERT_NO_FATAL_FAILURE to end the test as well.
        ASSERT_TRUE(script.StartQuickMatch());
        EXPECT_TRUE(LineShown());
        EXPECT_EQ(LineText(), Task(0));
        ASSERT_NE(script.TakeARoom(), nullptr);
        ASSERT_TRUE(AwardWaiting());
        // Read just before the click, because the match played since the first award has paid
        // coins of its own.
        const int coins = Save().SpecialCoin;
        ASSERT_TRUE(driver.ClickUi(kAwardButton));
        EXPECT_EQ(Save().SpecialCoin, coins);
        EXPECT_FALSE(Line()->IsAwardFlying());
        EXPECT_EQ(LineText(), Task(1));
    };
    // The second match ends with the broom built but its award left uncollected.
    ASSERT_NO_FATAL_FAILURE(retakeTheFirstTask());
    ASSERT_TRUE(BuildABroom());
    EXPECT_TRUE(AwardWaiting());
    ASSERT_TRUE(script.PlayToTheFinish());
    ASSERT_TRUE(script.CollectAndLeave());
    EXPECT_FALSE(Save().isFinishedTutorial) << "an uncollected award does not end the list";

    // The third: the broom is built anew in the new room, and its award pays now.
    ASSERT_NO_FATAL_FAILURE(retakeTheFirstTask());
    // Taken after the first task's award has been clicked, so the difference checked below is the
    // broom's award alone.
    const int second = Save().SpecialCoin;
    ASSERT_TRUE(BuildABroom());
    EXPECT_TRUE(AwardWaiting());
    ASSERT_TRUE(driver.ClickUi(kAwardButton));
    EXPECT_EQ(Save().SpecialCoin, second + broomAward);
    EXPECT_FALSE(LineShown()) << "the list is done";
    EXPECT_EQ(Tip(), LocalizationMgr::GetString(hushvale::TutorialTaskLine::kAllDoneTip));
    EXPECT_TRUE(Save().isFinishedTutorial);
    ASSERT_TRUE(script.PlayToTheFinish());
    // The news comes up between the finish and the reward, so it has to be closed before
    // CollectAndLeave can go on.
    ASSERT_TRUE(CloseTheGhostModeNews()) << "the third finished match opens ghost mode";
    ASSERT_TRUE(script.CollectAndLeave());

    // Later matches show no task, in bed or not.
    ASSERT_TRUE(script.StartQuickMatch());
    EXPECT_FALSE(LineShown());
    ASSERT_NE(script.TakeARoom(), nullptr);
    EXPECT_FALSE(LineShown());
    // Task 1 was collected in three matches and task 3 in one, yet each ID stands here once.
    EXPECT_EQ(Save().tutorialAwardRecord, (std::vector<int32_t>{1, 3}));
}

TEST_F(FirstMatches, AGhostMatchShowsNoTask) {
    // The script is made over the fixture's own driver, so it plays the same booted game.
    hushvale::GhostPlayScript ghost(driver);
    ASSERT_TRUE(ghost.GrantGhostMode() && ghost.ChooseTheGhostSide() && ghost.StartGhostMatch());
    EXPECT_FALSE(LineShown());
    EXPECT_FALSE(Save().isFinishedTutorial) << "the tutorial waits for a survivor match";
}

// Without an interstitial the plain reward still pays and leads back to the menu at once.
TEST_F(FirstMatches, ThePlainRewardWithoutAnInterstitialSaysSoAndGoesOn) {
    ASSERT_TRUE(script.StartQuickMatch());
    ASSERT_TRUE(script.PlayToTheFinish());
    // Turned off after the finish and before the reward, so it is the interstitial of
    // CollectAndLeave that is missing.
    hushvale::AdMgr::SetAdsAvailable(false);
    ASSERT_TRUE(script.CollectAndLeave());
    EXPECT_FALSE(PlayScript::Shown("Panel_SimulatedAd"));
    ASSERT_EQ(events.Count("s_user_trigger_insert"), 1u);
    // Has to hold before the next line takes element 0, which does not exist when no such event
    // was sent.
    ASSERT_EQ(events.Count("s_user_trigger_insert_fail"), 1u);
    EXPECT_EQ(events.Named("s_user_trigger_insert_fail")[0].Text("type"), "0");
    EXPECT_EQ(events.Named("s_canwatchinsert")[0].Text("can"), "false");
    EXPECT_EQ(events.Count("s_watchinsert"), 0u);
}

// ---- Each event at its trigger ------------------------------------------------------------

struct Expected {
    std::string name;
    std::vector<std::pair<std::string, std::string>> params;  // as the services received them
    // An entry that names no service is looked for among the analytics events. Those for the app
    // events, such as app_activate, name theirs.
    std::string service = RecordedEvents::kAnalytics;
};

// One stage of the session. The action plays it and tells whether it worked, and the events are
// looked for among those sent since the stage before.
struct Step {
    std::string what;
    std::function<bool()> act;
    std::vector<Expected> events;
};

class EventTriggers : public FirstMatches {
protected:
    // Skips handles whose object is gone and places with nothing built on them. The first place
    // with the prop wins, and null means that the room has none.
    hushvale::UpLevelPlaceObj* PlaceOf(std::string_view propName) {
        for (const auto& handle : Room()->UpLevelObjs()) {
            hushvale::UpLevelPlaceObj* place = handle.Get();
            if (place && place->TargetProp() && place->TargetProp()->PropName() == propName) return place;
        }
        return nullptr;
    }
    // A door at level 1 is bought with level 2 expected, the number its event then has to carry.
    bool Upgrade(std::string_view propName) {
        hushvale::UpLevelPlaceObj* place = PlaceOf(propName);
        return place && script.BuyAt(*place, "Upgrade", propName, place->TargetProp()->Level() + 1);
    }
    // From the stock, on the build menu's High Tech page. The bench is made free of its door
    // condition and its coins here, so the step does not wait for a level-3 door.
    bool BuildFromStock(std::string_view item) {
        // The loop goes by reference, because a copy would leave the game's configuration as it
        // was. Only the first level is made free, so a later upgrade of the item would keep its
        // price and condition.
        for (hushvale::PropConfig& prop : hushvale::ConfigController::Instance()->config->__PropConfig) {
            if (prop.Key() != item) continue;
            prop.LevelProp.front().condition = {};
            prop.LevelProp.front().priceCoin = 0;
        }
        hushvale::UpLevelPlaceObj* place = PlayScript::EmptyPlace(*Room());
        // The build menu has to be open on the place before its tab can be clicked, and the entry
        // is looked up after that, once its page has been chosen.
        if (!place || !script.OpenPlace(*place, item, 1) || !driver.ClickUi("Panel_Game/BuildMenu/Tabs/HighTech"))
            return false;
        engine::GameObject* entry =
            driver.FindUi("Panel_Game/BuildMenu/BuildPanel_HighTech/Viewport/Content/" + std::string(item));
        // An entry without an active buy button gives null, so the step fails instead of clicking
        // something that is not shown.
        engine::GameObject* buy = entry ? hushvale::PlayDriver::FindActive(*entry, "BuyButton") : nullptr;
        return buy && driver.Click(*buy);
    }
    bool BuyInShop(std::string_view item) {
        // Set and not added, so the purchase does not depend on what the earlier steps earned or
        // spent.
        Save().SpecialCoin = 1000;
        return driver.ClickUi("Panel_Main/Safe/ShopBtn") &&
               driver.RunUntil([] { return PlayScript::Shown("Panel_Shop"); }, kWindowSeconds) &&
               driver.ClickUi("Panel_Shop/Panel/WorkshopPage/Viewport/Content/" + std::string(item) + "/BuyButton") &&
               driver.ClickUi("Panel_Shop/Panel/CloseButton") &&
               driver.RunUntil([] { return !PlayScript::Shown("Panel_Shop"); }, kWindowSeconds);
    }
    // What was sent since the last look.
    std::vector<RecordedEvent> Fresh(const std::string& service) {
        std::vector<RecordedEvent> all = events.All(service);
        // A service's first look creates its count at 0, so that look returns everything since the
        // boot. With 3 events seen and 5 recorded, the next look returns the last 2 and moves the
        // count to 5. Being a reference, the assignment below writes straight into the map.
        size_t& seen = m_seen[service];
        std::vector<RecordedEvent> fresh(all.begin() + static_cast<std::ptrdiff_t>(seen), all.end());
        seen = all.size();
        return fresh;
    }

    // Counted for each service separately, because each has a list of its own and one shared count
    // would skip events of the shorter one.
    std::map<std::string, size_t> m_seen;
};

// Only the listed parameters are compared, as text, so an event may carry more of them. An entry
// with an empty list matches on the name alone.
bool Matches(const RecordedEvent& event, const Expected& expected) {
    if (event.name != expected.name) return false;
    for (const auto& [key, value] : expected.params)
        if (event.Text(key) != value) return false;
    return true;
}

TEST_F(EventTriggers, EachNamedEventIsSentAtItsTriggerWithItsParameters) {
    // The order of the steps is part of the test, since each starts from the state the last one
    // left. The stock prop, for one, needs the purchase made in the shop and the room taken by
    // lying down. The boot's action does nothing, because its events were recorded before the test
    // body began.
    const std::vector<Step> steps{
        {"the boot", [] { return true; },
         {{"s_user_start_game", {}}, {"s_dau_event", {}}, {"app_activate", {}, RecordedEvents::kAppEvents}}},
        {"a locked look's video", [this] { return script.UnlockALook(); },
         {{"s_user_clickvideo", {{"type", "1"}}},
          {"s_canwatchvideo", {{"can", "true"}}},
          {"s_watchvideo", {}},
          {"s_user_video_imp", {}},
          {"AdImpression", {{"ad_type", "video"}}, RecordedEvents::kAppEvents}}},
        {"a purchase in the shop", [this] { return BuyInShop("维修台"); },
         {{"s_buy_prop", {{"prop", "8"}}}}},
        {"the endless button", [this] { return script.OpenLobby(); }, {{"s_click_start", {}}}},
        {"back out of the lobby",
         [this] {
             // Leaving the lobby lets the next step press the endless button again, which has to
             // send a second s_click_start.
             return driver.ClickUi("Panel_Match/MatchRoot/BackBtn") &&
                    driver.RunUntil([] { return PlayScript::Shown("Panel_Main"); }, kWindowSeconds);
         },
         {{"s_click_cancelready", {}}}},
        {"ready in the lobby", [this] { return script.StartQuickMatch(); },
         {{"s_click_start", {}}, {"s_click_ready", {}}, {"s_level_start", {{"type", "0"}, {"leveltype", "0"}}}}},
        {"lying down", [this] { return script.TakeARoom() != nullptr; }, {{"s_touch_bed", {}}}},
        {"a stock prop built", [this] { return BuildFromStock("维修台"); }, {{"s_use_prop", {{"prop", "8"}}}}},
        {"the door a level up",
         [this] { return Upgrade(hushvale::BuildController::kIronDoor); },
         {{"s_level_door_up", {{"level", "2"}}}}},
        {"the bed a level up",
         [this] { return Upgrade(hushvale::BuildController::kDefaultBed); },
         {{"s_level_bed_up", {{"level", "2"}}}}},
        {"the end of the match", [this] { return script.PlayToTheFinish(); },
         {{"s_level_finish", {{"type", "0"}, {"leveltype", "0"}}}}},
        {"the plain reward", [this] { return script.CollectAndLeave(); },
         {{"s_user_trigger_insert", {{"type", "0"}}},
          {"s_canwatchinsert", {{"can", "true"}}},
          {"s_watchinsert", {}},
          {"s_user_cp_imp", {}},
          {"AdImpression", {{"ad_type", "interstitial"}}, RecordedEvents::kAppEvents}}},
    };
    for (const Step& step : steps) {
        // Ends the test at a step that did not work, as the later ones build on it. A missing
        // event is only an EXPECT_ below, so the session goes on and reports the others.
        ASSERT_TRUE(step.act()) << step.what;
        // Both services are read at each step, even if only one is expected to send something.
        // Otherwise an event left unread would be credited to a later step.
        const std::vector<RecordedEvent> analytics = Fresh(RecordedEvents::kAnalytics);
        const std::vector<RecordedEvent> app = Fresh(RecordedEvents::kAppEvents);
        for (const Expected& expected : step.events) {
            const auto& sent = expected.service == RecordedEvents::kAnalytics ? analytics : app;
            // One match is enough: other events may be sent during the step, and their order is
            // not checked.
            const bool found = std::any_of(sent.begin(), sent.end(),
                                           [&expected](const RecordedEvent& event) { return Matches(event, expected); });
            EXPECT_TRUE(found) << expected.name << " at " << step.what;
        }
    }
    // Once per save, however often their trigger came; the daily ones three times a launch.
    EXPECT_EQ(events.Count("s_touch_bed"), 1u);
    EXPECT_EQ(events.Count("s_user_1min"), 1u) << "a whole match is more than a minute";
    EXPECT_EQ(events.Count("s_dau_event"), 3u);
    EXPECT_EQ(events.Count("s_user_start_game"), 1u);
    const auto finish = events.Named("s_level_finish");
    ASSERT_EQ(finish.size(), 1u);
    // How the match ends is left open, so either word passes, while an empty or different value
    // fails.
    EXPECT_TRUE(finish[0].Text("success") == "true" || finish[0].Text("success") == "false");
    // Text that is no number makes stoi throw, which fails the test too.
    EXPECT_GT(std::stoi(finish[0].Text("time")), 0);
}

// ---- Every screen's offer without a video -------------------------------------------------

struct NoFillOffer {
    // Ends the name of the test, so it has to be unique in the table and made of letters, digits
    // or underscores, as GoogleTest asks.
    const char* name;
    // The number expected as "type" in the events of the click and of its failure. No two offers
    // in the table share one.
    int placement;
    // From the menu to the offer's button, and the press.
    std::function<bool(hushvale::PlayDriver&, PlayScript&)> reachAndPress;
};

using hushvale::PlayDriver;

// A popup takes taps once it has opened.
bool ClickWhenShown(PlayDriver& driver, const char* window, const std::string& button) {
    // The wait ends as soon as the window is up, and a window that does not come gives false
    // without a click.
    if (!driver.RunUntil([window] { return PlayScript::Shown(window); }, kRevivalOfferSeconds)) return false;
    driver.Seconds(kOpenSeconds);
    return driver.ClickUi(button);
}

// Ghost mode's side of the menu shows once the game has told the player about it.
bool ShowGhostSide(PlayDriver& driver, PlayScript& script) {
    // The flag is set straight in the save, which spares the test the matches that open ghost
    // mode. The menu is then left for the lobby and entered again, so it comes up with the flag
    // already set.
    hushvale::GameSaveController::Instance()->GData().isGhostModeUnLock = true;
    return script.OpenLobby() && driver.ClickUi("Panel_Match/MatchRoot/BackBtn") &&
           driver.RunUntil([] { return PlayScript::Shown("Panel_Main"); }, kWindowSeconds) &&
           driver.ClickUi("Panel_Main/Safe/SideButtons/GhostModeBtn");
}

// For buttons found by name below a root and not by a full path. A missing root or no active
// button of that name gives false.
bool ClickFirstActive(PlayDriver& driver, const char* root, const char* name) {
    engine::GameObject* parent = driver.FindUi(root);
    engine::GameObject* button = parent ? PlayDriver::FindActive(*parent, name) : nullptr;
    return button && driver.Click(*button);
}

// TakeARoom gives the room or null, and it is tried only once the match has started.
bool InBed(PlayScript& script) {
    return script.StartQuickMatch() && script.TakeARoom() != nullptr;
}

// The script object ends with this call, but what it did stays in the game. That is why
// GhostTakeAllCards can go on with a new one over the same driver.
bool InGhostMatch(PlayDriver& driver) {
    hushvale::GhostPlayScript ghost(driver);
    return ghost.GrantGhostMode() && ghost.ChooseTheGhostSide() && ghost.StartGhostMatch();
}

bool PressLockedCard(PlayDriver& driver, const char* list) {
    engine::GameObject* cards = driver.FindUi(list);
    if (!cards) return false;
    // A card counts as locked while an AdMark below it is active, and the click goes to the card
    // and not to the mark. With two open cards before a marked one, the third is pressed and the
    // rest are not looked at.
    for (engine::Transform* card : cards->transform().children())
        if (PlayDriver::FindActive(card->gameObject(), "AdMark")) return driver.Click(card->gameObject());
    return false;
}

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// NoFillOffer. Without it a failure would print the struct as raw bytes.
void PrintTo(const NoFillOffer& offer, std::ostream* out) {
    *out << offer.name;
}

// BootedGame already brings in ::testing::Test, so the parameter comes through WithParamInterface.
// TestWithParam would add a second Test base. RecordsEvents stands first here for the same reason
// as in FirstMatches.
class NoFill : public RecordsEvents, public BootedGame, public ::testing::WithParamInterface<NoFillOffer> {};

// The table is built before any game has booted, so its functions capture nothing and are handed
// the driver and the script of the running test. Each returns whether the last press reached its
// button.
const NoFillOffer kNoFillOffers[] = {
    {"LockedSurvivorCard", 1,
     [](PlayDriver& driver, PlayScript&) { return PressLockedCard(driver, "Panel_Main/Safe/ManCards/List"); }},
    {"LockedGhostCard", 5,
     [](PlayDriver& driver, PlayScript& script) {
         return ShowGhostSide(driver, script) && PressLockedCard(driver, "Panel_Main/Safe/GhostCards/List");
     }},
    {"GhostModeGate", 6,
     [](PlayDriver& driver, PlayScript& script) {
         // With the ghost side chosen, the endless button leads to the unlock window instead of
         // the lobby.
         return ShowGhostSide(driver, script) && driver.ClickUi("Panel_Main/Safe/EndlessBtn") &&
                ClickWhenShown(driver, "Panel_WatchAd2UnLockGhost", "Panel_WatchAd2UnLockGhost/Panel/WatchAdButton");
     }},
    {"OnlineGate", 4,
     [](PlayDriver& driver, PlayScript&) {
         return driver.ClickUi("Panel_Main/Safe/OnlineBtn") &&
                ClickWhenShown(driver, "Panel_WatchAd2UnLockOnline", "Panel_WatchAd2UnLockOnline/Panel/WatchAdButton");
     }},
    {"PetShop", 10,
     [](PlayDriver& driver, PlayScript&) {
         return driver.ClickUi("Panel_Main/Safe/ShopBtn") &&
                ClickWhenShown(driver, "Panel_Shop", "Panel_Shop/Panel/Tabs/Pets") &&
                ClickFirstActive(driver, "Panel_Shop/Panel/PetsPage", "UnlockButton");
     }},
    {"AngelShield", 11,
     [](PlayDriver& driver, PlayScript& script) {
         return InBed(script) && driver.ClickUi("Panel_Game/ShieldButton") &&
                ClickWhenShown(driver, "Panel_AngelShieldPop", "Panel_AngelShieldPop/Panel/UseButton");
     }},
    {"DoorVideoUpgrade", 3,
     [](PlayDriver& driver, PlayScript& script) {
         // Without this return the next line would follow a survivor and a room that need not be
         // there.
         if (!InBed(script)) return false;
         const hushvale::RoomController* room = GameMain::Instance()->MineManCharactor()->AttachRoomCtr();
         // The door stands in the world and not among the interface's objects, so it is tapped at
         // its world position. That opens the upgrade menu with the Video entry.
         driver.TapWorld(room->DoorUpLevlPlace()->transform().position());
         return ClickFirstActive(driver, "Panel_Game/UpgradeMenu/Entries/Video", "BuyButton");
     }},
    {"DoorRevival", 13,
     [](PlayDriver& driver, PlayScript& script) {
         // Nothing is pressed to bring this offer up. The survivor stays in bed and the match runs
         // on until the window shows or the 600 seconds are over.
         return InBed(script) &&
                ClickWhenShown(driver, "Panel_RebirthPop", "Panel_RebirthPop/Panel/DoorPage/ReviveButton");
     }},
    {"GhostMoreEquipment", 7,
     [](PlayDriver& driver, PlayScript&) {
         return InGhostMatch(driver) && driver.ClickUi("Panel_GhostProp/Offers/MoreEquipment");
     }},
    {"GhostFullHealth", 8,
     [](PlayDriver& driver, PlayScript&) {
         return InGhostMatch(driver) && driver.ClickUi("Panel_GhostProp/Offers/FullHp");
     }},
    {"GhostTakeAllCards", 9,
     [](PlayDriver& driver, PlayScript&) {
         // The card choice opens at a grave, so the ghost has to reach one before the button
         // exists to be clicked.
         return InGhostMatch(driver) && hushvale::GhostPlayScript(driver).ReachAGrave() &&
                driver.ClickUi("Panel_GhostProp/CardChoice/Panel/TakeAllButton");
     }},
    {"GhostLevelUp", 12,
     [](PlayDriver& driver, PlayScript&) {
         return InGhostMatch(driver) && driver.ClickUi("Panel_GhostProp/Offers/LevelUp") &&
                ClickWhenShown(driver, "Panel_GhostUpgradePop", "Panel_GhostUpgradePop/Panel/UseButton");
     }},
    {"FinishTriple", 2,
     [](PlayDriver& driver, PlayScript& script) {
         return InBed(script) && script.PlayToTheFinish() && ClickFirstActive(driver, "Panel_Finish", "Collect3Btn");
     }},
};

TEST_P(NoFill, TheOfferSaysNoVideoIsReadyAndGrantsNothing) {
    const NoFillOffer& offer = GetParam();
    // Comes after the boot and before the offer is reached, so the game starts as usual and the
    // press finds no video.
    hushvale::AdMgr::SetAdsAvailable(false);
    ASSERT_TRUE(offer.reachAndPress(driver, script)) << offer.name;
    auto* tip = framework::UIManager::Instance()->GetWindow<hushvale::Panel_Tip>();
    // Stops the test before the tip's text is read through a pointer that may be null.
    ASSERT_TRUE(tip && tip->IsTipRunning());
    EXPECT_EQ(tip->TipText()->text(), LocalizationMgr::GetString("Video not Ready"));
    EXPECT_FALSE(PlayScript::Shown("Panel_SimulatedAd"));
    const std::string placement = std::to_string(offer.placement);
    // One press has to be counted once and fail once, both with the same placement: the locked
    // ghost card gives type "5" in each event.
    ASSERT_EQ(events.Count("s_user_clickvideo"), 1u);
    EXPECT_EQ(events.Named("s_user_clickvideo")[0].Text("type"), placement);
    ASSERT_EQ(events.Count("s_user_clickvideo_fail"), 1u);
    EXPECT_EQ(events.Named("s_user_clickvideo_fail")[0].Text("type"), placement);
    EXPECT_EQ(events.Count("s_user_first_ad_fail"), 1u);
}

INSTANTIATE_TEST_SUITE_P(Screens, NoFill, ::testing::ValuesIn(kNoFillOffers),
                         [](const ::testing::TestParamInfo<NoFillOffer>& info) { return std::string(info.param.name); });

}  // namespace
