/*
 * Drives the open HUD with match events and game time, and checks what it shows, plays and asks
 * for in return. Most tests open the HUD, raise a GameResponse event in place of the match code,
 * and read labels or heads back. Timed behaviour is sampled about half a second to either side of
 * the expected moment, so a frame more or less does not change the result. Where the HUD itself
 * raises an event, the test counts it through its own subscription.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HudTest.h"
#include "engine/core/Connection.h"
#include "engine/ui/Button.h"
#include "game/hud/GhostHeadItem.h"
#include "game/hud/Panel_Game.h"
#include "game/hud/SmallHeadItem.h"
#include "game/match/GameMain.h"
#include "game/match/GameResponse.h"
#include "game/match/MatchInfo.h"
#include "game/survivors/MainCharactorController.h"
#include "game/world/DoorPropObj.h"

namespace hud_test {
namespace {

using hushvale::GameEvent;
using hushvale::GameResponse;

class MatchHudTest : public HudTest {};

// The count starts at 30 and drops by one a second: at 29.5 s it shows 1, at 30.5 s it shows 0,
// and at 31.5 s the ghost is out. The beeps run from 10 down to 0, which makes eleven. The last 40
// seconds check that the countdown does not start over.
TEST_F(MatchHudTest, TheGhostComesOutOnceThirtyOneSecondsAfterTheHudOpensAfterElevenBeeps) {
    int movedOut = 0;
    const engine::Connection heard = GameResponse::OnGhostMoveOut.Subscribe([&movedOut] { ++movedOut; });
    OpenHud();
    Step(29.5);
    EXPECT_EQ(Plays("倒计时be"), 10u);  // 10 down to 1
    EXPECT_EQ(Label("CountDown/Number"), "1");
    Step(1.0);
    EXPECT_EQ(movedOut, 0);  // 0 shows for its second too
    EXPECT_EQ(Plays("倒计时be"), 11u);
    Step(1.0);
    EXPECT_EQ(movedOut, 1);
    EXPECT_EQ(Plays("鬼出现"), 1u);
    EXPECT_EQ(Tip(), Text("The Dream Hunter entered the dormitory"));
    Step(40.0);
    EXPECT_EQ(movedOut, 1);
}

// One game mode with the heading it should show. The name becomes the suffix of the generated
// test, so it must be unique and made of letters, digits or underscores; the heading is a
// localisation key, not the final text.
struct HeadingCase {
    const char* name;
    hushvale::GameType gameType;
    const char* heading;
};

// WithParamInterface adds the parameter without a second ::testing::Test base, which the HUD
// fixture already brings.
class CountDownHeadingTest : public MatchHudTest, public ::testing::WithParamInterface<HeadingCase> {};

// The survivor waits for the Dream Hunter; in ghost mode the player is the one who comes out.
TEST_P(CountDownHeadingTest, NamesWhoComesOut) {
    // The mode is set before the HUD opens, so it is in place whenever the heading is chosen.
    hushvale::GameMain::Instance()->mGameType = GetParam().gameType;
    OpenHud();
    Step(1.0);
    EXPECT_EQ(Label("CountDown/Label"), Text(GetParam().heading));
}

INSTANTIATE_TEST_SUITE_P(Modes, CountDownHeadingTest,
                         ::testing::Values(HeadingCase{"Classic", hushvale::GameType::Classic,
                                                       "Dream Hunter arrives in"},
                                           HeadingCase{"GhostMode", hushvale::GameType::GhostMode,
                                                       "You come out in"}),
                         [](const ::testing::TestParamInfo<HeadingCase>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(MatchHudTest, CoinsAndPowerFollowTheMatchPurse) {
    OpenHud(7, 2);
    EXPECT_EQ(Label("TopBar/Coin/Text"), "7");
    // The event carries coins first, then power. The player's own purse stays at 7 and 2, so the
    // new labels can come only from the event.
    GameResponse::OnGameCoinChange.Raise(1234, 56);
    EXPECT_EQ(Label("TopBar/Coin/Text"), "1234");
    EXPECT_EQ(Label("TopBar/Power/Text"), "56");
}

TEST_F(MatchHudTest, MatchNewsShowsOneTipAtATimeAndHidesAfterASecond) {
    OpenHud();
    // The elimination event carries no name; the HUD takes it from lastKillPeople, which must be
    // filled before the raise.
    hushvale::GameMain::Instance()->lastKillPeople.NickName = "Mcdoo";
    GameResponse::OnGameEvent.Raise(GameEvent::GhostKillPeople);
    EXPECT_EQ(Tip(), Text("Player:") + " Mcdoo " + Text("has been eliminated!"));
    GameResponse::OnGameEvent.Raise(GameEvent::GhostCrazy);
    EXPECT_EQ(Tip(), Text("The Dream Hunter goes berserk"));
    GameResponse::OnGameEvent.Raise(GameEvent::GhostUpLevel);  // no news of its own
    EXPECT_EQ(Tip(), Text("The Dream Hunter goes berserk"));
    // The level arrives through this separate event, which is why GhostUpLevel above leaves the
    // earlier tip standing.
    GameResponse::OnGhostUpGradeEvent.Raise(3);
    EXPECT_EQ(Tip(), Text("Dream Hunter Upgrades:") + " Lv3");
    Step(1.5);
    EXPECT_FALSE(Hud().IsTipShown());
}

// Six roster slots a side, of which survivors 0 and 2 and ghost 0 are filled; heads of empty slots
// stay hidden. The name shows on the player's own head and not on Tobias's.
TEST_F(MatchHudTest, HeadsShowTheFilledRosterPlacesAndMarkTheDead) {
    OpenHud();
    std::vector<hushvale::MatchInfo> survivors(6), ghosts(6);
    survivors[0].SetItem(hushvale::CharactorType::Man, true, "Me", 0, 1, 0);
    survivors[2].SetItem(hushvale::CharactorType::Man, false, "Tobias", 2, 2, 2);
    ghosts[0].SetItem(hushvale::CharactorType::Ghost, false, "Hunter", 9, 1, 0);
    GameResponse::OnSetSmallHead.Raise(survivors, ghosts);

    const auto& heads = Hud().ManHeads();
    EXPECT_TRUE(heads[0]->gameObject().activeSelf());
    EXPECT_FALSE(heads[1]->gameObject().activeSelf());
    EXPECT_TRUE(heads[2]->gameObject().activeSelf());
    EXPECT_TRUE(heads[0]->transform().Find("Name")->gameObject().activeSelf());
    EXPECT_FALSE(heads[2]->transform().Find("Name")->gameObject().activeSelf());
    EXPECT_TRUE(Hud().GhostHeads()[0]->gameObject().activeSelf());
    EXPECT_FALSE(Hud().GhostHeads()[1]->gameObject().activeSelf());

    GameResponse::OnCharactorDeath.Raise(nullptr, 2);
    // The ghost sits in slot 0 but has number 9, so this shows that deaths are matched by the
    // number given to SetItem and not by slot.
    GameResponse::OnGhostDeath.Raise(9);
    EXPECT_TRUE(heads[2]->IsDeathShown());
    EXPECT_FALSE(heads[0]->IsDeathShown());
    EXPECT_TRUE(Hud().GhostHeads()[0]->IsDeathShown());
}

TEST_F(MatchHudTest, RepairAsksTheDoorAndCoolsTheButtonDownForTwentySeconds) {
    OpenHud();
    // OpenHud attaches the player before the HUD exists, so the event is raised by hand once the
    // HUD can hear it.
    GameResponse::OnMainCharactorAttachRoom.Raise();
    engine::Button& repair = *Hud().RepairButton();
    ASSERT_TRUE(repair.gameObject().activeSelf());
    int asked = 0;
    const engine::Connection heard = GameResponse::OnUserClickRepair.Subscribe([&asked] { ++asked; });
    Door().OnAttack(1.0f);  // a whole door is not repaired (see the input tests)
    repair.onClick().Raise();
    EXPECT_EQ(asked, 1);
    EXPECT_FALSE(repair.interactable());
    // Checked at 19.5 and 20.5 seconds, on both sides of the twenty-second limit.
    Step(19.5);
    EXPECT_FALSE(repair.interactable());
    Step(1.0);
    EXPECT_TRUE(repair.interactable());
}

}  // namespace
}  // namespace hud_test
