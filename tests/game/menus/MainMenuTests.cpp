/*
 * Plays the main menu as a player would and checks what changes in the save, the match state and
 * the windows on screen. A test typically fills in the save, shows the menu so that it reads that
 * save, then presses buttons found by their path or raises a GameResponse notification directly.
 * The fixture reads a row of look cards as a list of marks, and the starts that depend on watched
 * videos share one set of counts.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "MenuTest.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/GameData.h"
#include "game/match/GameMain.h"
#include "game/match/GameResponse.h"
#include "game/menus/AnimatorUIImage.h"
#include "game/menus/LookChoiceItem.h"
#include "game/menus/Panel_Main.h"
#include "game/menus/Panel_Match.h"
#include "game/services/Panel_SimulatedAd.h"

namespace menus_test {
namespace {

using hushvale::GameType;
using hushvale::LevelType;
using hushvale::LookChoiceItem;
using hushvale::Panel_Main;
using hushvale::Panel_Match;

class MainMenuTest : public MenuTest {
protected:
    Panel_Main& menu() { return *ui().GetWindow<Panel_Main>(); }
    engine::GameObject& Part(const std::string& path) { return PartOf(menu(), path); }
    engine::Button* Button(const std::string& path) { return Part(path).GetComponent<engine::Button>(); }
    // One mark per card in row order, so a single comparison covers the whole row: {false, false,
    // true, false, false} means the third card alone is in use.
    static std::vector<bool> Selected(const std::vector<LookChoiceItem*>& cards) {
        std::vector<bool> marks;
        for (LookChoiceItem* card : cards) marks.push_back(card->IsSelected());
        return marks;
    }
    static std::vector<bool> Locked(const std::vector<LookChoiceItem*>& cards) {
        std::vector<bool> marks;
        for (LookChoiceItem* card : cards) marks.push_back(card->IsLocked());
        return marks;
    }
    // The flag has to be in the save before the menu shows: without it the side buttons stay
    // inactive, and Click fails on a button that is not active in the hierarchy.
    void OpenGhostSide() {
        save().isGhostModeUnLock = true;
        Show<Panel_Main>();
        Click(Button("Safe/SideButtons/GhostModeBtn"));
    }
};

TEST_F(MainMenuTest, EveryShippedLookHasItsCardInOrder) {
    std::vector<int> ids;
    for (LookChoiceItem* card : menu().ManRow().Cards()) ids.push_back(card->charactorConfigID);
    EXPECT_EQ(ids, (std::vector<int>{1, 2, 3, 4, 5}));
    ids.clear();
    for (LookChoiceItem* card : menu().GhostRow().Cards()) ids.push_back(card->charactorConfigID);
    EXPECT_EQ(ids, (std::vector<int>{1, 2, 3}));
    EXPECT_FALSE(Part("Safe/ManCards/List/Card").activeSelf()) << "the template is hidden";
}

// The save starts empty, so showing the menu is what grants look 1 on both sides. Choices are kept
// as numbers, while unlocked looks are asked for by text.
TEST_F(MainMenuTest, TheFirstRunUnlocksAndChoosesTheFirstLookOfEachSide) {
    Show<Panel_Main>();
    EXPECT_EQ(save().CharactorChoiceID, 1);
    EXPECT_EQ(save().GhostChoiceID, 1);
    EXPECT_EQ(save().unlockCharactors.size(), 1u);
    EXPECT_TRUE(save().IsCharactorUnLock("1"));
    EXPECT_TRUE(save().IsGhostUnLock("1"));
    EXPECT_EQ(Selected(menu().ManRow().Cards()), (std::vector<bool>{true, false, false, false, false}));
    EXPECT_EQ(Locked(menu().ManRow().Cards()), (std::vector<bool>{false, true, true, true, true}));
    EXPECT_EQ(Locked(menu().GhostRow().Cards()), (std::vector<bool>{false, true, true}));
    EXPECT_EQ(menu().ManRow().ShownModel(), 1);
    EXPECT_EQ(menu().GhostRow().ShownModel(), 1);
}

// Look 2 is unlocked and look 1 is not, and showing the menu must leave it so: the first-run
// unlock does not apply to a save that already holds a look. The choice 42 matches no card, so
// none is marked while the model falls back to 1.
TEST_F(MainMenuTest, ASavedLookThatNoLongerExistsShowsTheFirstModelAndNoCardInUse) {
    save().SetUnLockCharactor("2");
    save().CharactorChoiceID = 42;
    Show<Panel_Main>();
    EXPECT_EQ(menu().ManRow().ShownModel(), 1);
    EXPECT_EQ(Selected(menu().ManRow().Cards()), (std::vector<bool>(5, false)));
    EXPECT_EQ(Locked(menu().ManRow().Cards()), (std::vector<bool>{true, false, true, true, true}));
}

TEST_F(MainMenuTest, TheChosenLookPlaysInsideTheWindow) {
    save().SetUnLockCharactor("3");
    save().CharactorChoiceID = 3;
    Show<Panel_Main>();
    auto* model = Part("Safe/ManModels/Model3").GetComponent<hushvale::AnimatorUIImage>();
    ASSERT_NE(model, nullptr);
    EXPECT_TRUE(model->gameObject().activeInHierarchy());
    EXPECT_FALSE(Part("Safe/ManModels/Model1").activeSelf());
    auto* renderer = model->gameObject().GetComponentInChildren<engine::SpriteRenderer>(true);
    ASSERT_NE(renderer, nullptr);
    EXPECT_FALSE(renderer->enabled()) << "the world camera must not draw it";
    std::set<std::string> pictures;
    // The set keeps distinct names, and three out of five steps are enough because a picture may
    // stay up for more than one step. rfind from position 0 matches only at the start of the name,
    // so a picture of another look fails.
    for (int frame = 0; frame < 5; ++frame) {
        Frames(1);
        ASSERT_NE(model->Shown()->sprite(), nullptr);
        EXPECT_EQ(model->Shown()->sprite()->name.rfind("Survivor3_run_", 0), 0u)
            << model->Shown()->sprite()->name;
        pictures.insert(model->Shown()->sprite()->name);
    }
    EXPECT_GE(pictures.size(), 3u) << "it runs";
}

// The boot shows the menu in its last frame: the model must have its picture in that frame, not
// the next, or the first frame of the menu goes out without it.
TEST_F(MainMenuTest, TheChosenModelHasItsPictureTheMomentTheMenuShows) {
    // ShowWindow is called directly because Show would also step the engine once, and that step
    // could supply the picture whose absence this test is meant to catch.
    ASSERT_NE(ui().ShowWindow<Panel_Main>(), nullptr);
    auto* model = Part("Safe/ManModels/Model1").GetComponent<hushvale::AnimatorUIImage>();
    ASSERT_NE(model, nullptr);
    ASSERT_NE(model->Shown()->sprite(), nullptr);
    EXPECT_TRUE(model->Shown()->enabled());
}

TEST_F(MainMenuTest, ALockedLookUnlocksOnlyAfterAWatchedVideo) {
    Show<Panel_Main>();
    LookChoiceItem& third = *menu().ManRow().Cards()[2];
    Click(third.SelectedBtn());
    CloseAdEarly();
    EXPECT_TRUE(third.IsLocked());
    EXPECT_EQ(save().CharactorChoiceID, 1);

    Click(third.SelectedBtn());
    WatchAdToTheEnd();
    EXPECT_FALSE(third.IsLocked());
    EXPECT_TRUE(save().IsCharactorUnLock("3"));
    EXPECT_EQ(save().CharactorChoiceID, 3);
    EXPECT_EQ(Selected(menu().ManRow().Cards()), (std::vector<bool>{false, false, true, false, false}));
    EXPECT_EQ(menu().ManRow().ShownModel(), 3);

    Click(menu().ManRow().Cards()[0]->SelectedBtn());
    EXPECT_FALSE(Shown<hushvale::Panel_SimulatedAd>()) << "an unlocked look needs no video";
    EXPECT_EQ(save().CharactorChoiceID, 1);
}

TEST_F(MainMenuTest, OnTheGhostSideALockedGhostLookUnlocksAfterAWatchedVideoAndIsChosen) {
    OpenGhostSide();
    EXPECT_TRUE(Part("Safe/GhostCards").activeInHierarchy());
    LookChoiceItem& second = *menu().GhostRow().Cards()[1];
    Click(second.SelectedBtn());
    CloseAdEarly();
    EXPECT_TRUE(second.IsLocked());
    EXPECT_EQ(save().GhostChoiceID, 1);

    Click(second.SelectedBtn());
    WatchAdToTheEnd();
    EXPECT_FALSE(second.IsLocked());
    EXPECT_TRUE(save().IsGhostUnLock("2"));
    EXPECT_EQ(save().GhostChoiceID, 2);
    EXPECT_EQ(menu().GhostRow().ShownModel(), 2);
    EXPECT_EQ(save().CharactorChoiceID, 1) << "the survivor's look is its own";
}

TEST_F(MainMenuTest, UntilGhostModeIsOpenOnlyTheSurvivorSideShows) {
    Show<Panel_Main>();
    EXPECT_FALSE(Part("Safe/SideButtons/ManModeBtn").activeSelf());
    EXPECT_FALSE(Part("Safe/SideButtons/GhostModeBtn").activeSelf());
    EXPECT_TRUE(Part("Safe/ManCards").activeSelf());
    EXPECT_FALSE(Part("Safe/GhostCards").activeSelf());

    // The menu was first shown without the flag, so hiding it and showing it again checks that the
    // side buttons are decided at each showing and not just when the window loads.
    ui().HideWindow<Panel_Main>(false);
    OpenGhostSide();
    EXPECT_EQ(match().mGameType, GameType::GhostMode);
    EXPECT_TRUE(Part("Safe/GhostCards").activeSelf());
    EXPECT_TRUE(Part("GhostBG").activeSelf());
    EXPECT_FALSE(Part("Safe/ManModels").activeSelf());
    EXPECT_TRUE(Part("Safe/SideButtons/GhostModeBtn/On").activeSelf());
    EXPECT_FALSE(Part("Safe/SideButtons/ManModeBtn/On").activeSelf());
    Frames(2);
    auto* ghost = Part("Safe/GhostModels/Model1").GetComponent<hushvale::AnimatorUIImage>();
    ASSERT_NE(ghost->Shown()->sprite(), nullptr);
    EXPECT_EQ(ghost->Shown()->sprite()->name.rfind("Ghost1_idle_", 0), 0u) << ghost->Shown()->sprite()->name;
    EXPECT_FALSE(m_log.Contains(engine::LogSeverity::Error, "SkeletonAnimation"))
        << "it woke before it played";
}

// The number of videos already watched, and whether the start must still offer one. The same cases
// serve the ghost count and the online count, which share the limit of three.
struct GhostStartCase {
    int watchedAds;
    bool offer;
};

// MainMenuTest already derives from testing::Test, so the parameter comes from WithParamInterface;
// TestWithParam would bring in a second Test base.
class GhostStartTest : public MainMenuTest, public ::testing::WithParamInterface<GhostStartCase> {};

TEST_P(GhostStartTest, TheEndlessStartOnTheGhostSideAsksForVideosUntilThreeWereWatched) {
    save().UnlockGhost2WatchAdCount = GetParam().watchedAds;
    OpenGhostSide();
    Click(Button("Safe/EndlessBtn"));
    EXPECT_EQ(match().mLevelType, LevelType::Endless);
    // The offer opens over the menu, which therefore stays shown; once enough videos were watched,
    // the lobby takes the menu's place instead.
    EXPECT_EQ(ShownNamed("Panel_WatchAd2UnLockGhost"), GetParam().offer);
    EXPECT_EQ(Shown<Panel_Main>(), GetParam().offer);
    EXPECT_EQ(Shown<Panel_Match>(), !GetParam().offer);
}

// Counts 2 and 3 sit on either side of the limit, and 5 makes sure that going past it still
// counts. Both parameterised tests run for each value, under names such as 2VideosWatched.
INSTANTIATE_TEST_SUITE_P(Watched, GhostStartTest,
                         ::testing::Values(GhostStartCase{0, true}, GhostStartCase{2, true},
                                           GhostStartCase{3, false}, GhostStartCase{5, false}),
                         [](const auto& info) { return std::to_string(info.param.watchedAds) + "VideosWatched"; });

TEST_P(GhostStartTest, TheOnlineStartAsksForVideosUntilThreeWereWatchedThenSearchesARoom) {
    save().UnlockOnline2WatchAdCount = GetParam().watchedAds;
    Show<Panel_Main>();
    Click(Button("Safe/OnlineBtn"));
    EXPECT_EQ(match().mLevelType, LevelType::Endless);
    EXPECT_EQ(ShownNamed("Panel_WatchAd2UnLockOnline"), GetParam().offer);
    EXPECT_EQ(menu().IsSearchingRoom(), !GetParam().offer);
}

TEST_F(MainMenuTest, TheGhostOffersVideosEndWithTheLobby) {
    OpenGhostSide();
    hushvale::GameResponse::OnWatchAd2StartGhostGame.Raise();
    EXPECT_FALSE(Shown<Panel_Main>());
    EXPECT_TRUE(Shown<Panel_Match>());
}

TEST_F(MainMenuTest, AStageIsAlwaysPlayedAsASurvivor) {
    OpenGhostSide();
    Click(Button("Safe/StageBtn"));
    EXPECT_EQ(match().mLevelType, LevelType::OneLevel);
    EXPECT_EQ(match().mGameType, GameType::Classic);
    EXPECT_TRUE(Part("Safe/ManCards").activeSelf()) << "the menu shows the side that will play";
    EXPECT_TRUE(ShownNamed("Panel_Stage"));
}

TEST_F(MainMenuTest, TheCoinBalanceFollowsTheSave) {
    save().SpecialCoin = 75;
    Show<Panel_Main>();
    auto* coins = Part("Safe/CoinBar/Amount").GetComponent<engine::Text>();
    EXPECT_EQ(coins->text(), "75");
    // The test put 75 in the save and does not change it before raising this, so the label has to
    // take the notification's first value, 190.
    hushvale::GameResponse::OnUserCoinChange.Raise(190, 0);
    EXPECT_EQ(coins->text(), "190");
}

TEST_F(MainMenuTest, TheSideButtonsOpenTheirWindows) {
    Show<Panel_Main>();
    // Each word yields both names: Shop gives the button Safe/ShopBtn and the window Panel_Shop. A
    // window still open after the back key would cover the menu and take the next press.
    for (const char* side : {"LifeStory", "Shop", "Setting"}) {
        Click(Button(std::string("Safe/") + side + "Btn"));
        const std::string window = std::string("Panel_") + side;
        EXPECT_TRUE(ShownNamed(window.c_str()));
        PressBack();
        Seconds(1.0);
        EXPECT_FALSE(ShownNamed(window.c_str()));
    }
}

TEST_F(MainMenuTest, TheRoomSearchOpensTheLobbyAfterTwoToSevenSecondsOrIsCancelled) {
    Show<Panel_Main>();
    hushvale::GameResponse::OnWatchAd2StartOnlineGame.Raise();
    ASSERT_TRUE(menu().IsSearchingRoom());
    auto* text = Part("SearchingRoom/Panel/Text").GetComponent<engine::Text>();
    EXPECT_EQ(text->text(), "Looking for a room");
    // Seventeen steps stay below the two-second minimum, so the cancel is pressed before a lobby
    // could open. The eight seconds after it pass the seven-second maximum, so a search still
    // running would show.
    Seconds(1.7);
    EXPECT_EQ(text->text(), "Looking for a room. ");
    Click(Button("SearchingRoom/Panel/CancelBtn"));
    EXPECT_FALSE(menu().IsSearchingRoom());
    Seconds(8.0);
    EXPECT_FALSE(Shown<Panel_Match>()) << "cancelled";
    EXPECT_TRUE(Shown<Panel_Main>());

    hushvale::GameResponse::OnWatchAd2StartOnlineGame.Raise();
    // The length of a search varies, so only its bounds are checked: at 1.9 seconds the menu must
    // still be there, and 1.9 + 6.0 = 7.9 seconds is beyond the longest one.
    Seconds(1.9);
    EXPECT_TRUE(Shown<Panel_Main>());
    Seconds(6.0);
    EXPECT_FALSE(Shown<Panel_Main>());
    EXPECT_TRUE(Shown<Panel_Match>());
}

}  // namespace
}  // namespace menus_test
