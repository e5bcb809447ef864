/*
 * Plays whole matches on a booted engine and checks how they start, end and clear. A test fills
 * the roster, launches or starts the match, then lets game time run or raises the GameResponse
 * events itself, and reads the outcome from GameMain, the rooms and m_gameOvers. LaunchMatch
 * leaves the survivors outside the rooms while StartMatch runs on until the ghosts are out, so the
 * choice between them fixes the state a test begins in. Stage tests start the stage on
 * OneNightController as well as setting the level type. Two parameterized suites run one body over
 * a table of cases.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "MatchFlowTest.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "framework/windows/UIManager.h"
#include "game/data/GameSaveController.h"
#include "game/data/LocalizationMgr.h"
#include "game/ghosts/BaseGhostController.h"
#include "game/ghosts/GhostCharactor.h"
#include "game/ghosts/MainGhostController.h"
#include "game/hud/Panel_Game.h"
#include "game/menus/Panel_Finish.h"
#include "game/match/GameMain.h"
#include "game/match/GameResponse.h"
#include "game/match/OneNightController.h"
#include "game/presentation/CameraController.h"
#include "game/presentation/JoyController.h"
#include "game/survivors/AICharactor.h"
#include "game/survivors/BaseCharactor.h"
#include "game/world/FreeRoomMarker.h"
#include "game/world/LevelInfo.h"
#include "game/world/RoomController.h"

namespace matchflow_test {
namespace {

using hushvale::GameMain;
using hushvale::GameResponse;

// Game time, not real time: at a tenth of a second a step this allows 15000 steps before RunUntil
// gives up and the test fails.
constexpr double kLongestMatchSeconds = 1500.0;
constexpr int kEndlessGhost = 0;
constexpr int kThreeGhostStage = 5;
// The stage test expects exactly three ghosts to be sent, one for each id here, so the two numbers
// change together.
const std::vector<int> kStageGhosts{100, 101, 102};

// The order is fixed, computer survivors, then ghosts, then the player, so two lists are equal
// only when the same ids stand in the same places.
std::vector<engine::ObjectId> IdsOf(const GameMain& main) {
    std::vector<engine::ObjectId> ids;
    for (const auto& ai : main.AICharactorList()) ids.push_back(ai.Id());
    for (const auto& ghost : main.AIGhostList()) ids.push_back(ghost.Id());
    ids.push_back(main.MineManCharactor()->Id());
    return ids;
}

// The player counts too, so a full match gives 6: one for the player and five from the list.
int SurvivorsInBed(const GameMain& main) {
    int inBed = main.MineManCharactor()->IsAttachRoom() ? 1 : 0;
    for (const auto& ai : main.AICharactorList()) inBed += ai->IsAttachRoom() ? 1 : 0;
    return inBed;
}

// Rooms whose corridor badge shows, and rooms free to take.
std::pair<int, int> MarkedAndFree(const GameMain& main) {
    int marked = 0;
    int free = 0;
    for (hushvale::RoomController* room : main.GetAllRoomController()) {
        // A room without a marker counts as unmarked instead of stopping the test, so a missing
        // badge shows as fewer marked than free.
        const auto* marker = room->gameObject().GetComponentInChildren<hushvale::FreeRoomMarker>();
        marked += marker && marker->IsShown() ? 1 : 0;
        // Free takes both conditions: a destroyed room stays out of the count even when nobody is
        // attached to it.
        free += !room->isHasAttahCharactor() && !room->IsDeath ? 1 : 0;
    }
    return {marked, free};
}

// Covers the same characters as IdsOf, so zero means that each of them was switched off, not only
// those that took part.
int ActiveCharactors(const GameMain& main) {
    int active = 0;
    for (const auto& ai : main.AICharactorList()) active += ai->gameObject().activeSelf() ? 1 : 0;
    for (const auto& ghost : main.AIGhostList()) active += ghost->gameObject().activeSelf() ? 1 : 0;
    return active + (main.MineManCharactor()->gameObject().activeSelf() ? 1 : 0);
}

}  // namespace

// One match alone could not show a leak. The object count after the first clear is the base, and
// the second clear must come back to exactly that number.
TEST_F(MatchFlowTest, TwoEndlessMatchesInARowReuseTheCharactersAndLeaveNothingBehind) {
    // Taken before the first match, so both rounds are compared with the characters present at
    // boot.
    const std::vector<engine::ObjectId> characters = IdsOf(Main());
    std::vector<size_t> objectsAfterClear;
    for (int match = 0; match < 2; ++match) {
        FillRoster({kEndlessGhost});
        StartMatch();
        ASSERT_TRUE(Main().IsRunningGame());
        EXPECT_EQ(SurvivorsInBed(Main()), 6);  // the player and five computer survivors
        // Read after StartMatch, so the printed length leaves out the time until the ghosts came
        // out.
        const double started = m_engine.time().time();
        // The list is not emptied between rounds: round 0 waits for one entry, round 1 for two. A
        // win and a loss are equally good here, only reaching an end within the limit matters.
        ASSERT_TRUE(RunUntil([this, match] { return m_gameOvers.size() == static_cast<size_t>(match + 1); },
                             kLongestMatchSeconds));
        std::printf("match %d: %s after %.0f s of game time\n", match + 1,
                    m_gameOvers.back() ? "won" : "lost", m_engine.time().time() - started);
        Seconds(GameMain::kCaughtSeconds + 1.0);  // a caught player sees the catch first
        EXPECT_EQ(m_gameOvers.size(), static_cast<size_t>(match + 1)) << "the end is raised once";
        EXPECT_FALSE(Main().IsRunningGame());
        EXPECT_EQ(Main().Runtime_LevelInfo(), nullptr);
        EXPECT_EQ(m_engine.scene().FindObjectOfType<hushvale::RoomController>(), nullptr);
        EXPECT_EQ(ActiveCharactors(Main()), 0);
        EXPECT_EQ(IdsOf(Main()), characters);
        objectsAfterClear.push_back(m_engine.scene().ObjectCount());
    }
    EXPECT_EQ(objectsAfterClear[0], objectsAfterClear[1]);
}

// Marked and free are compared as counts: after one room is taken both should read 8. Once the
// player holds a room, other rooms are still free, yet no badge may show.
TEST_F(MatchFlowTest, FreeRoomsAreMarkedInTheCorridorUntilThePlayerHoldsARoom) {
    FillRoster({kEndlessGhost});
    LaunchMatch();
    Seconds(0.5);
    EXPECT_EQ(MarkedAndFree(Main()), std::make_pair(9, 9));
    // Stops at the first room taken. With the half second above, the wait is over by 30.5 s,
    // before the 31 s at which the ghosts come out.
    ASSERT_TRUE(RunUntil([this] { return MarkedAndFree(Main()).second < 9; }, 30.0));
    Seconds(kFrameSeconds);  // the badges look at the next frame
    const auto [marked, free] = MarkedAndFree(Main());
    EXPECT_EQ(marked, free) << "a room a computer student took loses its badge";
    // GetEmptyRoom returns null when no room is left, but nine rooms and five computer survivors
    // leave at least four, so the result can be used directly.
    ASSERT_TRUE(Main().MineManCharactor()->AttachRoom(*Main().GetEmptyRoom()));
    Seconds(0.5);
    EXPECT_EQ(MarkedAndFree(Main()).first, 0);
}

// Where the ghost catches the player, and what the match screen then says.
struct CatchCase {
    const char* name;
    // Chooses the start: true runs StartMatch, which gives the player a room, false runs
    // LaunchMatch, which leaves the player in the hall.
    bool inBed;
    // A localization key, looked up before it is compared. It is only a view, so the text behind
    // it must outlive the table of cases.
    std::string_view tip;
};

// Joins the match fixture to the case, so the body can use both the running match and GetParam.
class PlayerCaughtTest : public MatchFlowTest, public ::testing::WithParamInterface<CatchCase> {};

// What a ghost's catch does (the kill's news, then the end check): the match stays on screen a
// moment with the news, wherever the player was caught.
TEST_P(PlayerCaughtTest, ThePlayerIsToldSoBeforeTheFinishScreen) {
    FillRoster({kEndlessGhost});
    if (GetParam().inBed) {
        // A fatal failure inside a helper only returns from that helper. The wrapper stops the
        // test too, before it goes on with a match that never stood.
        ASSERT_NO_FATAL_FAILURE(StartMatch());
    } else {
        ASSERT_NO_FATAL_FAILURE(LaunchMatch());
    }
    hushvale::BaseCharactor& me = *Main().MineManCharactor();
    // Confirms the premise of the case, since the expected tip depends on where the player is.
    ASSERT_EQ(me.IsAttachRoom(), GetParam().inBed);
    // In the hall the player has no room and the pointer is null, so only the in-bed case destroys
    // one.
    if (hushvale::RoomController* room = me.AttachRoomCtr()) room->IsDeath = true;  // as a catch leaves it
    // The victim is recorded and dead before the event goes out, so whoever listens already finds
    // both in place.
    Main().lastKillPeople = me.CurrentMatchInfo();
    me.SetDeath();
    GameResponse::OnGameEvent.Raise(hushvale::GameEvent::GhostKillPeople);
    ASSERT_TRUE(Main().CheckGameEnd());

    auto* ui = framework::UIManager::Instance();
    const auto* hud = ui->GetWindow<hushvale::Panel_Game>();
    ASSERT_NE(hud, nullptr);
    EXPECT_EQ(hud->TipText(), hushvale::LocalizationMgr::GetString(GetParam().tip));
    // Looks half a second before and half a second after kCaughtSeconds. With steps of a tenth of
    // a second that leaves about five steps of margin on either side.
    Seconds(GameMain::kCaughtSeconds - 0.5);
    EXPECT_FALSE(ui->IsWindowShown<hushvale::Panel_Finish>()) << "the match stays on screen a moment";
    Seconds(1.0);
    EXPECT_TRUE(ui->IsWindowShown<hushvale::Panel_Finish>());
}

// The last argument turns each case's name into the end of the test's name, so names must be
// unique and hold no spaces or punctuation.
INSTANTIATE_TEST_SUITE_P(Places, PlayerCaughtTest,
                         ::testing::Values(CatchCase{"InTheHall", false, hushvale::Panel_Game::kCaughtInTheHallTip},
                                           CatchCase{"InBed", true, hushvale::Panel_Game::kCaughtInBedTip}),
                         [](const ::testing::TestParamInfo<CatchCase>& info) { return std::string(info.param.name); });

// Five computer students play beside the player; the sixth character has no place in the
// match and can never be caught, so it must not keep a lone player in the hall safe.
TEST_F(MatchFlowTest, OnceEveryComputerStudentIsCaughtTheGhostHuntsThePlayerInTheHall) {
    FillRoster({kEndlessGhost});
    ASSERT_NO_FATAL_FAILURE(LaunchMatch());
    const auto inRooms = [this] {
        int held = 0;
        for (const auto& ai : Main().AICharactorList()) held += ai->IsAttachRoom() ? 1 : 0;
        // Five of six: the player stays in the hall, and the list's sixth character never takes a
        // room.
        return held == kSurvivorPlaces - 1;
    };
    // Allows 30 s, so the five hold their rooms before the ghosts come out at 31 s.
    ASSERT_TRUE(RunUntil(inRooms, kGhostsComeOutSeconds - 1.0));
    for (const auto& ai : Main().AICharactorList()) {
        // Leaves the character without a place alive on purpose. CheckOtherAllDied below is then
        // true only if it passes over that character.
        if (!ai->IsAttachRoom()) continue;
        ai->AttachRoomCtr()->IsDeath = true;  // as a catch leaves it
        ai->SetDeath();
    }
    EXPECT_TRUE(Main().CheckOtherAllDied());
    const hushvale::BaseCharactor& me = *Main().MineManCharactor();
    ASSERT_FALSE(me.IsAttachRoom());
    // The limit covers the whole wait for the ghosts, 31 s, plus a minute for one of them to reach
    // the player.
    EXPECT_TRUE(RunUntil([&me] { return me.IsDeath(); }, kGhostsComeOutSeconds + 60.0));
}

// Joystick and map drag are checked before and after the player takes a room, so the test shows
// that the room made the change and not the state at launch.
TEST_F(MatchFlowTest, InBedThePlayerNoLongerSteersButMayDragTheMap) {
    FillRoster({kEndlessGhost});
    ASSERT_NO_FATAL_FAILURE(LaunchMatch());
    auto* joystick = m_engine.scene().FindObjectOfType<hushvale::JoyController>(true);
    auto* camera = m_engine.scene().FindObjectOfType<hushvale::CameraController>();
    ASSERT_NE(joystick, nullptr);
    ASSERT_NE(camera, nullptr);
    EXPECT_TRUE(joystick->gameObject().activeInHierarchy()) << "walking to a room";
    EXPECT_FALSE(camera->openMapMove);

    hushvale::RoomController* room = Main().GetEmptyRoom();
    ASSERT_NE(room, nullptr);
    ASSERT_TRUE(Main().MineManCharactor()->AttachRoom(*room));
    // No frame has run since AttachRoom, so the switch has to happen within that call.
    EXPECT_FALSE(joystick->gameObject().activeInHierarchy());
    EXPECT_TRUE(camera->openMapMove);
}

TEST_F(MatchFlowTest, AStageWithThreeGhostsSendsThemAllAtTheirDifficulty) {
    // The stage and the level type are in place before StartMatch, so the ghosts come out under
    // the stage's rules and not those of an endless match.
    ASSERT_TRUE(hushvale::OneNightController::Instance()->StartOneNightLevel(kThreeGhostStage));
    Main().mLevelType = hushvale::LevelType::OneLevel;
    FillRoster(kStageGhosts);
    StartMatch();
    const hushvale::OneNightController& stage = *hushvale::OneNightController::Instance();
    int sent = 0;
    for (const auto& handle : Main().AIGhostList()) {
        const hushvale::GhostCharactor* ghost = handle.Get();
        // The list can hold ghosts with no part in this match. They are passed over here, and the
        // count after the loop keeps a list without valid ghosts from passing unnoticed.
        if (!ghost->IsValid()) continue;
        ++sent;
        EXPECT_TRUE(ghost->gameObject().activeSelf());
        EXPECT_EQ(ghost->AILevel(), stage.GetGhostDifficulty(ghost->CharactorID()));
    }
    EXPECT_EQ(sent, 3);
    Seconds(2.0);
    int hunting = 0;
    // Counts over the whole list without the validity check, so exactly 3 also means that no ghost
    // left out of the match has a target.
    for (const auto& handle : Main().AIGhostList()) hunting += handle->TargetRoom() ? 1 : 0;
    EXPECT_EQ(hunting, 3);
}

// The player's death alone would end an endless match with a loss, as the EndlessPlayerDead case
// shows. Here the win was raised first, so the later check must return false and add no second
// entry.
TEST_F(MatchFlowTest, TheStageTimerAndALastKillEndTheMatchOnce) {
    FillRoster({kEndlessGhost});
    StartMatch();
    GameResponse::OnGameOver.Raise(true);  // the stage timer
    Main().MineManCharactor()->SetDeath();
    EXPECT_FALSE(Main().CheckGameEnd());
    EXPECT_EQ(m_gameOvers, std::vector<bool>{true});
}

TEST_F(MatchFlowTest, PlacementsOfAClearedMatchNeverRun) {
    FillRoster({kEndlessGhost});
    ASSERT_NO_FATAL_FAILURE(LaunchMatch());
    GameResponse::OnGameExit.Raise();  // before the survivors are sent to their rooms
    // A placement still waiting would only show once time passes, so the engine runs on after the
    // exit before anything is checked.
    Seconds(5.0);
    EXPECT_EQ(SurvivorsInBed(Main()), 0);
    EXPECT_EQ(ActiveCharactors(Main()), 0);
}

TEST_F(MatchFlowTest, WithEveryRoomDestroyedTheSurvivorsWaitWhereTheyStand) {
    FillRoster({kEndlessGhost});
    ASSERT_NO_FATAL_FAILURE(LaunchMatch());
    for (hushvale::RoomController* room : Main().GetAllRoomController()) room->IsDeath = true;
    std::vector<engine::Vector3> queue;
    // Read before any further step, so these are the places where the launch put the survivors.
    // The loop at the end matches them by index and relies on the list keeping its order.
    for (const auto& ai : Main().AICharactorList()) queue.push_back(ai->transform().position());
    Seconds(5.0);
    EXPECT_EQ(Main().GetEmptyRoom(), nullptr);
    EXPECT_EQ(SurvivorsInBed(Main()), 0);
    for (size_t i = 0; i < queue.size(); ++i)
        EXPECT_EQ(Main().AICharactorList()[i]->transform().position(), queue[i]) << "survivor " << i;
}

// Needs no match, only the event with its running number. Death 0 gives rank 6 and death 5 gives
// rank 1; the seventh shows that the rank stops at 1 and does not reach 0.
TEST_F(MatchFlowTest, DeathRanksCountDownToFirstPlace) {
    std::vector<int> ranks;
    for (int death = 0; death < 7; ++death) {
        GameResponse::OnCharactorDeath.Raise(nullptr, death);
        ranks.push_back(Main().DeathRank());
    }
    EXPECT_EQ(ranks, (std::vector<int>{6, 5, 4, 3, 2, 1, 1}));
}

TEST_F(MatchFlowTest, WinningAStageUnlocksTheNextOneOnlyOnce) {
    // A reference to the live save, so the checks below see what the event handlers write.
    hushvale::GameData& save = hushvale::GameSaveController::Instance()->GData();
    save.stage = 2;
    Main().mLevelType = hushvale::LevelType::OneLevel;
    ASSERT_TRUE(hushvale::OneNightController::Instance()->StartOneNightLevel(2));
    GameResponse::OnGameOver.Raise(true);
    EXPECT_EQ(save.stage, 3);
    // Stage 1 is already behind the saved progress, so winning it must neither raise the 3 nor set
    // it back to 2.
    ASSERT_TRUE(hushvale::OneNightController::Instance()->StartOneNightLevel(1));
    GameResponse::OnGameOver.Raise(true);
    EXPECT_EQ(save.stage, 3);
}

TEST_F(MatchFlowTest, AWinStreakRaisesThePlayerGhostsRecoveryUntilALoss) {
    hushvale::MainGhostController* ghost = Main().MineGhostController();
    ASSERT_NE(ghost, nullptr);
    ASSERT_FLOAT_EQ(ghost->RunawayBloodAddPercent(), 0.1f);  // the template's
    struct Case {
        int wins;
        float bonus;
    };
    // A tenth for each win up to 0.6: three wins give 0.3, while nine stop at 0.6 instead of 0.9.
    // One win gives 0.1, the same as the template, so the bonus is not added on top of the
    // template's value.
    for (const Case& streak : {Case{1, 0.1f}, Case{2, 0.2f}, Case{3, 0.3f}, Case{6, 0.6f}, Case{9, 0.6f}}) {
        Main().SetWinRecordCount(streak.wins);
        // The runtime value is read after this event, because the new win count has to be in place
        // when the match is about to start.
        GameResponse::OnBeforeStartGame.Raise();
        EXPECT_FLOAT_EQ(ghost->RuntimeRunawayBloodAddPercent(), streak.bonus) << streak.wins << " wins";
        GameResponse::OnGameExit.Raise();
    }
    // The last streak left the value at 0.6, so the return to the template's 0.1 comes from the
    // loss.
    GameResponse::OnGameOver.Raise(false);
    EXPECT_FLOAT_EQ(ghost->RuntimeRunawayBloodAddPercent(), ghost->RunawayBloodAddPercent());
    EXPECT_EQ(Main().WinRecordCount(), 0);
}

// Who is dead when the end is asked, and what the end says (none: the match goes on).
struct EndCase {
    const char* name;
    hushvale::GameType game;
    hushvale::LevelType level;
    bool playerDead;
    bool ghostsDead;
    bool survivorsDead;
    // Empty means that CheckGameEnd returns false. Otherwise it is the flag the end must carry,
    // true for a win and false for a loss.
    std::optional<bool> end;
};
// GoogleTest finds this by argument lookup, so it has to stay in the namespace of EndCase. Without
// it a failing case would be printed as raw bytes.
void PrintTo(const EndCase& value, std::ostream* out) {
    *out << value.name;
}

class CheckGameEndTest : public MatchFlowTest, public ::testing::WithParamInterface<EndCase> {};

TEST_P(CheckGameEndTest, DecidesByTheModesRules) {
    const EndCase& given = GetParam();
    Main().mGameType = given.game;
    Main().mLevelType = given.level;
    FillRoster({kEndlessGhost});
    // Sets the characters up from the roster without launching a match, so no time passes and the
    // deaths below are the only ones.
    Main().UpdateCharactorByMatchInfo();
    if (given.playerDead) Main().MineManCharactor()->SetDeath();
    if (given.survivorsDead) {
        for (const auto& ai : Main().AICharactorList()) ai->SetDeath();
    }
    if (given.ghostsDead) {
        for (const auto& ghost : Main().AIGhostList()) {
            // Ghosts die through damage: twice the total blood, 200 for a ghost of 100, is more
            // than enough to kill in one blow.
            if (ghost->IsValid()) ghost->OnHurt(nullptr, ghost->TotalBlood() * 2.0f);
        }
    }
    const bool ended = Main().CheckGameEnd();
    EXPECT_EQ(ended, given.end.has_value());
    // Asks whether an end is expected, not which one, so a case that expects a loss is checked
    // here too.
    if (given.end) {
        ASSERT_FALSE(m_gameOvers.empty());
        EXPECT_EQ(m_gameOvers.front(), *given.end);
    }
}

using hushvale::GameType;
using hushvale::LevelType;
// EndlessGhostsFirst and StagePlayerFirst have the same deaths and opposite ends: with the player
// and the ghosts both dead, an endless match is won and a stage is lost. In ghost mode it is the
// survivors' death that wins.
INSTANTIATE_TEST_SUITE_P(
    Modes, CheckGameEndTest,
    ::testing::Values(
        EndCase{"EndlessGoesOn", GameType::Classic, LevelType::Endless, false, false, false, std::nullopt},
        EndCase{"EndlessPlayerDead", GameType::Classic, LevelType::Endless, true, false, false, false},
        EndCase{"EndlessGhostsFirst", GameType::Classic, LevelType::Endless, true, true, false, true},
        EndCase{"StagePlayerFirst", GameType::Classic, LevelType::OneLevel, true, true, false, false},
        EndCase{"StageGhostsDead", GameType::Classic, LevelType::OneLevel, false, true, false, true},
        EndCase{"GhostModeSurvivorsDead", GameType::GhostMode, LevelType::Endless, false, false, true, true},
        EndCase{"GhostModeGoesOn", GameType::GhostMode, LevelType::Endless, false, false, false,
                std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace matchflow_test
