/*
 * Plays the end of a match and checks what the finish screen shows and what it pays. A test raises
 * a result through GameResponse, shows Panel_Finish, then raises OnGameOver, which makes the
 * screen fill itself and credit the coins. The tests then press its buttons, or call the handler
 * directly, and compare the save, the life story counters and the windows left on screen. The
 * save, the match state and the windows come from MenuTest and are shared by all steps of one
 * test, so settings such as the game type or the finished count are made before the match ends.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "MenuTest.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/GameData.h"
#include "game/match/GameMain.h"
#include "game/match/GameResponse.h"
#include "game/match/GhostGameResult.h"
#include "game/match/ManGameResult.h"
#include "game/menus/Panel_Finish.h"
#include "game/menus/Panel_Main.h"
#include "game/services/AdMgr.h"
#include "game/services/Panel_SimulatedAd.h"

namespace menus_test {
namespace {

using hushvale::GameResponse;
using hushvale::Panel_Finish;
using hushvale::StoryType;

class FinishTest : public MenuTest {
protected:
    // Shared by the helper's default and the expectations, so both change together. The literals
    // 45 and 120 in the tests are worked from this 40.
    static constexpr int kEarned = 40;

    // As the match ends: the result, the window, then the window's own end handler.
    Panel_Finish& FinishSurvivorMatch(bool success, int earned = kEarned) {
        // Only earnSpecial varies between tests. It feeds the EarnCoin row and the balance, while
        // coin is just shown in its own row and never reaches SpecialCoin.
        GameResponse::OnCalculateAward_Man.Raise(hushvale::ManGameResult{
            .coin = 2400, .outputDamage = 300, .takeDamage = 44444, .earnSpecial = earned});
        Panel_Finish& finish = Show<Panel_Finish>();
        GameResponse::OnGameOver.Raise(success);
        return finish;
    }
    engine::GameObject& Part(const std::string& path) { return PartOf(*ui().GetWindow<Panel_Finish>(), path); }
    engine::Button* Button(const std::string& path) { return Part(path).GetComponent<engine::Button>(); }
    // Reads the text as displayed, so the path must lead to an object that carries a Text itself,
    // not to its parent row.
    std::string TextOf(const std::string& path) { return Part(path).GetComponent<engine::Text>()->text(); }
    std::string Counter(StoryType key) { return save().GetLifeStoryRecord(key); }
};

TEST_F(FinishTest, ThePlainRewardPaysTheCoinsOnceAndReturnsToTheMenu) {
    // A balance other than zero tells adding from overwriting: 5 + 40 gives 45, where an overwrite
    // would leave 40.
    save().SpecialCoin = 5;
    FinishSurvivorMatch(true);
    EXPECT_TRUE(Part("Body/WinRoot").activeSelf());
    EXPECT_FALSE(Part("Body/FailRoot").activeSelf());
    EXPECT_EQ(TextOf("Body/ManRecords/EarnCoin/Number"), "40");
    EXPECT_EQ(TextOf("Body/ManRecords/Coin/Number"), "2400");
    EXPECT_EQ(save().SpecialCoin, 45) << "credited as the screen opens";

    Click(Button("Body/WinRoot/Collect1Btn"));
    // Goes straight to the handler, so the repeat reaches the panel's own code whatever state the
    // button is in. A second payment would make the balance 85.
    ui().GetWindow<Panel_Finish>()->OnClick1AwardBtn();  // a second press while it closes
    EXPECT_EQ(save().SpecialCoin, 45);
    // The counter holds coins earned, so the 5 the save started with are not in it.
    EXPECT_EQ(Counter(StoryType::Brumble币总数), "40");
    EXPECT_FALSE(Shown<Panel_Finish>());
    EXPECT_TRUE(Shown<hushvale::Panel_Main>());
    EXPECT_TRUE(Shown<hushvale::Panel_SimulatedAd>()) << "the interstitial";
}

TEST_F(FinishTest, AWatchedVideoPaysThreeTimesTheCoins) {
    FinishSurvivorMatch(false, kEarned);
    Click(Button("Body/FailRoot/Collect3Btn"));
    EXPECT_EQ(save().SpecialCoin, kEarned) << "nothing more before the video ends";
    WatchAdToTheEnd();
    // The 40 credited on opening count towards the triple: the video adds the missing 80, giving
    // 120 and not 160.
    EXPECT_EQ(save().SpecialCoin, 120);
    EXPECT_EQ(Counter(StoryType::Brumble币总数), "120");
    EXPECT_FALSE(Shown<Panel_Finish>());
    EXPECT_TRUE(Shown<hushvale::Panel_Main>());
}

TEST_F(FinishTest, AVideoClosedEarlyPaysNothingExtraAndLeavesTheChoiceOpen) {
    FinishSurvivorMatch(true);
    Click(Button("Body/WinRoot/Collect3Btn"));
    CloseAdEarly();
    EXPECT_EQ(save().SpecialCoin, kEarned);
    EXPECT_TRUE(Shown<Panel_Finish>());
    Click(Button("Body/WinRoot/Collect1Btn"));
    // Still 40: the plain button closes the screen without adding to what opening it credited.
    EXPECT_EQ(save().SpecialCoin, 40);
}

TEST_F(FinishTest, WithoutAVideoTheTripleButtonLeavesTheScreenOpen) {
    // Set before the triple button is pressed, so that the press finds no video to play.
    hushvale::AdMgr::SetAdsAvailable(false);
    FinishSurvivorMatch(true);
    Click(Button("Body/WinRoot/Collect3Btn"));
    EXPECT_TRUE(Shown<Panel_Finish>());
    EXPECT_EQ(save().SpecialCoin, kEarned);
    Click(Button("Body/WinRoot/Collect1Btn"));
    EXPECT_EQ(save().SpecialCoin, 40) << "the plain reward needs no advertisement";
}

TEST_F(FinishTest, TheGhostModeTipComesOnTheThirdFinishedMatchOnly) {
    for (int finished = 1; finished <= 4; ++finished) {
        // Rounds 1 and 2 leave the mode locked, round 3 unlocks it and shows the tip, round 4
        // finds it unlocked and shows no tip.
        FinishSurvivorMatch(true);
        EXPECT_EQ(save().FinishGameCount, finished);
        EXPECT_EQ(save().isGhostModeUnLock, finished >= 3) << finished;
        EXPECT_EQ(ShownNamed("Panel_GhostUnLockTip"), finished == 3) << finished;
        ui().GetWindow<Panel_Finish>()->OnClick1AwardBtn();
        // The plain reward can open the interstitial, so the clock runs a second past its
        // countdown before the next match ends.
        Seconds(hushvale::Panel_SimulatedAd::kCountdownSeconds + 1.0);
        // Clears the tip of round 3. Left open, it would still be found in round 4 and fail that
        // round's check.
        if (ShownNamed("Panel_GhostUnLockTip")) ui().HideAllWindow();
    }
}

// Whatever a popup over the finish screen leads to, the match's coins are already the player's.
TEST_F(FinishTest, TheCoinsAreCreditedBeforeAnyPopupOpensOverTheScreen) {
    // Puts the count where the very next finished match brings the tip, without playing the
    // earlier ones.
    save().FinishGameCount = Panel_Finish::kGhostModeUnlockAfter;
    save().isCommentVersion = true;
    FinishSurvivorMatch(true);
    ASSERT_TRUE(ShownNamed("Panel_GhostUnLockTip"));
    EXPECT_EQ(save().SpecialCoin, kEarned);
    Seconds(1.0);
    EXPECT_TRUE(ShownNamed("Panel_Comment")) << "the rating prompt is due as well";
    ui().HideAllWindow();
    Show<hushvale::Panel_Main>();
    EXPECT_EQ(save().SpecialCoin, kEarned);
}

// A save may hold a count at the top of its range (edited, or from years of play).
TEST_F(FinishTest, AFinishedMatchCountAtItsLimitStaysThere) {
    // One more would overflow a signed int, which is undefined behaviour in C++, so the count has
    // to stop at the maximum instead of wrapping.
    save().FinishGameCount = std::numeric_limits<int>::max();
    FinishSurvivorMatch(true);
    EXPECT_EQ(save().FinishGameCount, std::numeric_limits<int>::max());
}

TEST_F(FinishTest, TheLevelShownIsTheOneReachedAfterTheMatch) {
    save().TotalExperience = 650;  // 200 + 400 completes levels 0 and 1
    // The total is written directly here, so the level and the progress within it have to be
    // derived before the screen reads them.
    save().CalculateExp();
    FinishSurvivorMatch(true);
    EXPECT_EQ(TextOf("Body/Level/CurrentLv"), "LV.2");
    EXPECT_EQ(TextOf("Body/LvBadge/Text"), "LV.2");
    EXPECT_EQ(TextOf("Body/Level/NextLv"), "LV.3");
    // 650 less the 600 spent on levels 0 and 1 leaves 50, out of the 600 that level 2 takes.
    EXPECT_FLOAT_EQ(Part("Body/Level/Bar/Fill").GetComponent<engine::Image>()->fillAmount(), 50.0f / 600.0f);
}

TEST_F(FinishTest, AGhostMatchShowsTheGhostFiguresAndHead) {
    // The mode is set before the window is shown, since it decides which records and which head
    // appear.
    match().mGameType = hushvale::GameType::GhostMode;
    save().GhostChoiceID = 2;
    GameResponse::OnCalculateAward_Ghost.Raise(hushvale::GhostGameResult{
        .killNumber = 4, .outputDamage = 900, .takeDamage = 120, .earnSpecial = 10});
    Show<Panel_Finish>();
    GameResponse::OnGameOver.Raise(false);
    EXPECT_FALSE(Part("Body/ManRecords").activeSelf());
    EXPECT_TRUE(Part("Body/GhostRecords").activeSelf());
    EXPECT_EQ(TextOf("Body/GhostRecords/KillNumber/Number"), "4");
    EXPECT_TRUE(Part("Body/FailRoot/FailIdentify/GhostHead").activeSelf());
    EXPECT_FALSE(Part("Body/FailRoot/FailIdentify/ManHead").activeSelf());
    // The sprite name ends in the chosen ghost's ID, 2, so a head that ignored the save's choice
    // would be caught.
    EXPECT_EQ(Part("Body/FailRoot/FailIdentify/GhostHead").GetComponent<engine::Image>()->sprite()->name,
              "head_hunter2");
    Click(Button("Body/FailRoot/Collect1Btn"));
    EXPECT_EQ(save().SpecialCoin, 10);
}

TEST_F(FinishTest, AMatchWithoutAResultOfItsOwnShowsAndPaysNoneOfTheLastOne) {
    match().mGameType = hushvale::GameType::GhostMode;
    GameResponse::OnCalculateAward_Ghost.Raise(hushvale::GhostGameResult{.killNumber = 6, .earnSpecial = 30});
    // The start of a new match must drop the stored result. No result follows it here, so the 6
    // kills and 30 coins raised above have to read as 0 at the end.
    GameResponse::OnBeforeStartGame.Raise();
    Show<Panel_Finish>();
    GameResponse::OnGameOver.Raise(true);
    EXPECT_EQ(TextOf("Body/GhostRecords/KillNumber/Number"), "0");
    Click(Button("Body/WinRoot/Collect1Btn"));
    EXPECT_EQ(save().SpecialCoin, 0);
}

}  // namespace
}  // namespace menus_test
