/*
 * Runs the match lobby on simulated time and checks how it fills, when it starts the match and
 * what happens when it is left or prepared again. Opponents arrive one by one at random gaps, each
 * place adds to a ready count, and the match starts once that count reaches what the mode needs,
 * the player's own press included. The fixture listens to GameResponse and notes each start time
 * and exit, so a test can tell one start from two. Cards are read from the lobby and places from
 * the match's roster, as the two must agree.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "MenuTest.h"
#include "engine/core/Connection.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/ConfigController.h"
#include "game/data/GameData.h"
#include "game/data/LocalizationMgr.h"
#include "game/match/GameMain.h"
#include "game/match/GameResponse.h"
#include "game/match/MatchRoster.h"
#include "game/match/OneNightController.h"
#include "game/menus/MatchItem.h"
#include "game/menus/Panel_Main.h"
#include "game/menus/Panel_Match.h"

namespace menus_test {
namespace {

using hushvale::CharactorType;
using hushvale::GameResponse;
using hushvale::GameType;
using hushvale::LevelType;
using hushvale::MatchInfo;
using hushvale::MatchItem;
using hushvale::Panel_Match;

class LobbyTest : public MenuTest {
protected:
    // Arrivals are noticed only at the end of a frame, so measured times can be late by a part of
    // one. This allows for that.
    static constexpr double kSlack = 0.11;
    // The seed is handed to MenuTest, so a suite can replay the random arrivals with other seeds
    // while plain tests use the default.
    explicit LobbyTest(uint64_t seed = engine::Random::kDefaultSeed) : MenuTest(seed) {
        m_startWatch =
            GameResponse::OnBeforeStartGame.Subscribe([this] { m_starts.push_back(m_engine.time().time()); });
        m_exitWatch = GameResponse::OnGameExit.Subscribe([this] { ++m_exits; });
    }

    Panel_Match& Open() {
        Panel_Match& lobby = Show<Panel_Match>();
        return lobby;
    }
    Panel_Match& lobby() { return *ui().GetWindow<Panel_Match>(); }
    int FilledOthers() {
        const auto cards = lobby().OtherMatchItems();
        return static_cast<int>(
            std::count_if(cards.begin(), cards.end(), [](MatchItem* c) { return c->IsFilled(); }));
    }
    engine::Button* ReadyButton() {
        return ui()
            .GetWindow<Panel_Match>()
            ->gameObject()
            .transform()
            .Find("MatchRoot/ReadyBtn")
            ->gameObject()
            .GetComponent<engine::Button>();
    }
    std::vector<std::string> OtherNames() {
        std::vector<std::string> names;
        for (MatchItem* card : lobby().OtherMatchItems()) names.push_back(card->ShownName());
        return names;
    }
    // The roster is the match's side of the lobby, while FilledOthers counts the cards on screen.
    const hushvale::MatchRoster::Places& Survivors() { return match().Roster().ManMatchInfoList(); }
    const hushvale::MatchRoster::Places& Ghosts() { return match().Roster().GhostMatchInfoList(); }
    int FilledPlaces(const hushvale::MatchRoster::Places& places) {
        return static_cast<int>(
            std::count_if(places.begin(), places.end(), [](const MatchInfo& m) { return m.IsFill; }));
    }

    std::vector<double> m_starts;
    int m_exits = 0;
    // The handlers write to m_starts and m_exits, so the connections are declared after them and
    // are destroyed first.
    engine::Connection m_startWatch;
    engine::Connection m_exitWatch;
};

class SeededLobbyTest : public LobbyTest, public ::testing::WithParamInterface<uint64_t> {
protected:
    SeededLobbyTest() : LobbyTest(GetParam()) {}
};

TEST_P(SeededLobbyTest, FiveOpponentsArriveWithin5To10SecondsAndCountOneSecondAfterTheLast) {
    Open();
    const double opened = m_engine.time().time();
    lobby().OnClickReady();
    std::vector<double> arrivals;
    // Ends at the first start. The limit keeps a lobby that never starts from looping for ever.
    for (int frame = 0; frame < 120 && m_starts.empty(); ++frame) {
        const int before = FilledOthers();
        Frames(1);
        // Adds one entry per card filled in this frame. Two at once would give a gap of 0 and fail
        // the check below.
        for (int n = before; n < FilledOthers(); ++n) arrivals.push_back(m_engine.time().time() - opened);
    }
    ASSERT_EQ(arrivals.size(), 5u);
    // Five gaps of 1 or 2 seconds add up to at least 5 and at most 10.
    EXPECT_GE(arrivals.back(), 5.0 - kSlack);
    EXPECT_LE(arrivals.back(), 10.0 + kSlack);
    double last = 0.0;
    for (double arrival : arrivals) {
        const double gap = arrival - last;
        EXPECT_TRUE(std::abs(gap - 1.0) < kSlack || std::abs(gap - 2.0) < kSlack) << "gap " << gap;
        last = arrival;
    }
    ASSERT_EQ(m_starts.size(), 1u);
    EXPECT_NEAR(m_starts.front() - opened - arrivals.back(), 1.0, kSlack) << "ready a second after the last";
    // The five opponents and the player.
    EXPECT_EQ(FilledPlaces(Survivors()), 6);
    EXPECT_EQ(FilledPlaces(Ghosts()), 1);
    std::set<std::string> names;
    for (const MatchInfo& place : Survivors()) names.insert(place.NickName);
    EXPECT_EQ(names.count("You"), 1u);
}

INSTANTIATE_TEST_SUITE_P(Seeds, SeededLobbyTest, ::testing::Values(1u, 2u, 3u, 42u, 1234u),
                         [](const auto& info) { return "Seed" + std::to_string(info.param); });

TEST_F(LobbyTest, ReadyPressedEarlyStillWaitsForEveryPlace) {
    Open();
    lobby().OnClickReady();
    lobby().OnClickReady();  // a second tap before the button hides counts nothing
    EXPECT_EQ(lobby().NeedReadyCount(), 1);
    EXPECT_EQ(lobby().RequiredReadyCount(), Panel_Match::kEndlessReadyCount);
    // Five arrivals take at least 5 seconds, so at 4 the lobby cannot be full.
    Seconds(4.0);
    EXPECT_TRUE(m_starts.empty());
    // Makes 12 seconds in all, beyond the slowest case of 10 for the arrivals and 1 for the last
    // to be ready.
    Seconds(8.0);
    EXPECT_EQ(m_starts.size(), 1u);
    // Six survivors and one ghost.
    EXPECT_EQ(lobby().NeedReadyCount(), 7);
    EXPECT_TRUE(lobby().HasStartedGame());
}

TEST_F(LobbyTest, WithoutReadyTheFullLobbyWaitsAndTheCounterRuns) {
    Open();
    Seconds(20.5);
    EXPECT_EQ(FilledOthers(), 5);
    EXPECT_TRUE(m_starts.empty());
    // Everyone but the player: five opponents and the ghost. The one press still missing holds the
    // match back.
    EXPECT_EQ(lobby().NeedReadyCount(), 6);
    auto* counter =
        lobby().transform().Find("MatchRoot/Elapsed/Seconds")->gameObject().GetComponent<engine::Text>();
    // A little under the 20.5 seconds passed, so that small delays in the count do not fail the
    // test.
    EXPECT_GE(lobby().ElapsedSeconds(), 18) << "one a second, from 1";
    EXPECT_EQ(counter->text(), std::to_string(lobby().ElapsedSeconds()) + "s");
    hushvale::LocalizationMgr::SetLanguage(hushvale::LanguageName::c_chs);
    Seconds(1.0);
    const int counted = lobby().ElapsedSeconds();
    EXPECT_EQ(counter->text(), std::to_string(counted) + "秒") << "the unit is the language's";
    Click(ReadyButton());
    // The press supplies the seventh, so the match starts at once with no further wait.
    EXPECT_EQ(m_starts.size(), 1u);
    Seconds(2.0);
    EXPECT_EQ(lobby().ElapsedSeconds(), counted) << "the counter stops with the start";
}

TEST_F(LobbyTest, PreparingTheLobbyAgainStartsTheMatchOnce) {
    Open();
    lobby().OnClickReady();
    Seconds(3.0);
    // Comes in the middle of a running fill, and twice. Each call has to drop the fill before it,
    // or leftover arrivals would fill places too early or start the match a second time.
    lobby().PreMatch();
    lobby().PreMatch();
    EXPECT_EQ(FilledOthers(), 0) << "a fresh fill";
    EXPECT_EQ(lobby().NeedReadyCount(), 0);
    lobby().OnClickReady();
    // Long enough for the slowest fill, 11 seconds, with time left for a stray second start to
    // show.
    Seconds(15.0);
    EXPECT_EQ(m_starts.size(), 1u);
    EXPECT_EQ(FilledOthers(), 5);
    EXPECT_EQ(FilledPlaces(Survivors()), 6);
}

TEST_F(LobbyTest, AStageWithThreeGhostsFillsThemAtOnceAndNeedsNine) {
    hushvale::Stage threeGhosts{.ID = 4, .stageTimeMax = 120, .ghostInfos = {}};
    threeGhosts.ghostInfos = {{.charactorID = 100, .ghostConfigID = 1},
                              {.charactorID = 101, .ghostConfigID = 2},
                              {.charactorID = 102, .ghostConfigID = 3}};
    auto table = std::make_unique<hushvale::StageConfig>();
    table->stageList = {threeGhosts};
    table->Process();
    // The table replaces the loaded one before the level starts, because the stage is looked up
    // there by its ID.
    hushvale::ConfigController::Instance()->stageConfig = std::move(table);
    match().mLevelType = LevelType::OneLevel;
    ASSERT_TRUE(hushvale::OneNightController::Instance()->StartOneNightLevel(threeGhosts.ID));
    Frames(2);
    ASSERT_TRUE(Shown<Panel_Match>()) << "the stage opens the lobby";

    // Six survivors and three ghosts.
    EXPECT_EQ(lobby().RequiredReadyCount(), 9);
    // The ghosts are ready as soon as the lobby opens; the survivors are still to come.
    EXPECT_EQ(lobby().NeedReadyCount(), 3);
    const auto ghostCards = lobby().StageGhostMatchItems();
    for (size_t i = 0; i < ghostCards.size(); ++i) {
        // The stage has its own row of ghost cards: the first three are in use and the others
        // hidden, as is the single ghost's card.
        EXPECT_EQ(ghostCards[i]->gameObject().activeSelf(), i < 3) << i;
        EXPECT_EQ(ghostCards[i]->IsFilled(), i < 3) << i;
    }
    EXPECT_FALSE(lobby().SingleGhostMatchItem()->gameObject().activeSelf());
    std::vector<int> ids;
    for (const MatchInfo& place : Ghosts())
        if (place.IsFill) ids.push_back(place.CharactorID);
    EXPECT_EQ(ids, (std::vector<int>{100, 101, 102}));
    lobby().OnClickReady();
    Seconds(11.0);
    EXPECT_EQ(m_starts.size(), 1u);
    EXPECT_EQ(lobby().NeedReadyCount(), 9);
}

TEST_F(LobbyTest, InGhostModeThePlayerIsTheGhostAndTheFirstSurvivorIsAStranger) {
    match().mGameType = GameType::GhostMode;
    save().CharactorChoiceID = 3;
    save().GhostChoiceID = 2;
    Open();
    MatchItem& main = *lobby().MainMatchItem();
    EXPECT_FALSE(main.IsMine());
    EXPECT_NE(main.ShownName(), "You");
    MatchItem& ghost = *lobby().SingleGhostMatchItem();
    EXPECT_TRUE(ghost.IsMine());
    EXPECT_EQ(ghost.ShownName(), "You");
    // The first place keeps the survivor look chosen in the save, though a stranger holds it. Only
    // isMine and the name move to the ghost.
    EXPECT_EQ(Survivors()[0].Charactor_ConfigID, 3);
    EXPECT_FALSE(Survivors()[0].isMine);
    EXPECT_TRUE(Ghosts()[0].isMine);
    EXPECT_EQ(Ghosts()[0].Charactor_ConfigID, 2);
}

TEST_F(LobbyTest, LeavingAndComingBackStartsAFreshFillWithNewNames) {
    Open();
    // Past the slowest fill, so all five names are there to compare. Ready is never pressed, so no
    // match starts.
    Seconds(12.0);
    const std::vector<std::string> first = OtherNames();
    Click(lobby().transform().Find("MatchRoot/BackBtn")->gameObject().GetComponent<engine::Button>());
    EXPECT_EQ(m_exits, 1);
    EXPECT_FALSE(Shown<Panel_Match>());
    EXPECT_TRUE(Shown<hushvale::Panel_Main>());
    // Time spent on the menu, in which a fill left running would go on placing opponents.
    Seconds(5.0);

    Open();
    EXPECT_EQ(FilledOthers(), 0);
    EXPECT_EQ(FilledPlaces(Survivors()), 1) << "only the player's place, the rest cleared";
    Seconds(12.0);
    EXPECT_EQ(FilledOthers(), 5);
    // The second fill draws new names, so the whole list is expected to differ, not each single
    // name.
    EXPECT_NE(OtherNames(), first);
    EXPECT_TRUE(m_starts.empty());
}

TEST_F(LobbyTest, AHiddenLobbyDoesNotGoOnFilling) {
    Open();
    Seconds(3.0);
    const int filled = FilledOthers();
    ui().HideWindow<Panel_Match>(false);
    // With the 3 seconds before, this is 15 in all, enough for a fill still running to finish.
    Seconds(12.0);
    EXPECT_EQ(FilledOthers(), filled);
    EXPECT_TRUE(m_starts.empty());
}

}  // namespace
}  // namespace menus_test
