/*
 * Checks the menu that opens on an occupied place: which entries it offers, what an upgrade costs,
 * what a removal gives back, and the upgrade paid for with a video. The tests bring the door or a
 * broom to a known level, tap it through HudTest, press an entry, then read the prop, the purse
 * and the counters. An entry that is null or inactive counts as not offered. An upgrade, a refusal
 * or a removal closes the menu, so a test taps again before its next step.
 */
#include <gtest/gtest.h>

#include <string>

#include "HudTest.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/data/GameData.h"
#include "game/data/PropConfig.h"
#include "game/economy/BuildController.h"
#include "game/hud/DestroyItemUI.h"
#include "game/hud/Panel_Game.h"
#include "game/hud/UpLevelItemUI.h"
#include "game/hud/UpLevelItemUI_WatchAD.h"
#include "game/hud/UpLevelPanel.h"
#include "game/match/GameMain.h"
#include "game/services/AdMgr.h"
#include "game/survivors/MainCharactorController.h"
#include "game/world/DoorPropObj.h"
#include "game/world/UpLevelPlaceObj.h"

namespace hud_test {
namespace {

using hushvale::StoryType;

class UpgradeMenuTest : public HudTest {
protected:
    hushvale::UpLevelPanel& Panel() const { return *Hud().UpgradePanel(); }
    bool Shown(const engine::Component* entry) const { return entry && entry->gameObject().activeSelf(); }
    float MenuHeight() const { return Panel().GetComponent<engine::RectTransform>()->sizeDelta().y; }
    // The click names no prop: the panel works on the place tapped before it, so a tap has to come
    // first.
    void Upgrade() { Panel().UpgradeEntry()->BuyButton()->onClick().Raise(); }
    void Remove() { Panel().DestroyEntry()->OnClickDestroy(); }
    // A broom built through the rules, at `level`, on kPlace.
    hushvale::RoomPropsObj& Broom(int level) {
        Builder().BuildPropInRoom(PlaceAt(kPlace), "1扫把");
        for (int next = 2; next <= level; ++next) {
            // The broom's level 2 asks for the door at level 2, so the door is brought up first
            // whenever it lags. For level 3 the order is door 2, broom 2, door 3, broom 3.
            if (Door().Level() < next) {
                // EXPECT and not ASSERT, because googletest's ASSERT macros need a function that
                // returns void.
                EXPECT_TRUE(Door().UpLevel(next));
            }
            EXPECT_TRUE(PlaceAt(kPlace).TargetProp()->UpLevel(next));
        }
        return *PlaceAt(kPlace).TargetProp();
    }
};

TEST_F(UpgradeMenuTest, TheDoorOffersItsNextLevelForCoinsOrForAVideo) {
    OpenHud(100);
    TapDoor();
    ASSERT_TRUE(Hud().IsUpgradeMenuShown());
    EXPECT_TRUE(Shown(Panel().UpgradeEntry()));
    EXPECT_TRUE(Shown(Panel().VideoEntry()));
    EXPECT_FALSE(Shown(Panel().DestroyEntry()));
    // Two entries give 900; the menu with a single entry, tested further down, measures 700.
    EXPECT_EQ(MenuHeight(), 900.0f);
    EXPECT_EQ(Panel().UpgradeEntry()->ShownRecord()->level, 2);
}

TEST_F(UpgradeMenuTest, UpgradingPaysRaisesThePropAndTheNextMenuShowsTheLevelAfter) {
    OpenHud(100);
    TapDoor();
    Upgrade();
    EXPECT_EQ(Door().Level(), 2);
    // The door's second level costs 30 coins, so 100 leaves 70.
    EXPECT_EQ(m_player->Coin(), 70);
    EXPECT_EQ(Plays("升级"), 1u);
    EXPECT_FALSE(Hud().IsUpgradeMenuShown());
    TapDoor();
    EXPECT_EQ(Panel().UpgradeEntry()->ShownRecord()->level, 3);
}

TEST_F(UpgradeMenuTest, ABroomOffersUpgradeAndRemoveAndARefusedUpgradeSaysWhy) {
    OpenHud(1000, 100);
    Broom(1);
    // Read after the building, so the comparison below covers the refused upgrade alone.
    const int coins = m_player->Coin();
    Tap(kPlace);
    EXPECT_TRUE(Shown(Panel().UpgradeEntry()));
    EXPECT_FALSE(Shown(Panel().VideoEntry()));
    EXPECT_TRUE(Shown(Panel().DestroyEntry()));
    EXPECT_EQ(MenuHeight(), 900.0f);
    Upgrade();  // level 2 asks for the door at level 2
    EXPECT_EQ(PlaceAt(kPlace).TargetProp()->Level(), 1);
    EXPECT_EQ(m_player->Coin(), coins);
    EXPECT_EQ(Tip(), Text("Need a") + " " + Text("Iron Door") + " Lv2");
    EXPECT_EQ(Plays("提示条件不足"), 1u);
    EXPECT_FALSE(Hud().IsUpgradeMenuShown());
}

TEST_F(UpgradeMenuTest, ATopLevelDoorOpensNoMenuAndAOneLevelPropOnlyRemoves) {
    OpenHud();
    // The door starts at 1 and 8 is its last level. With no next level to sell and no removal for
    // a door, the menu would have nothing to offer.
    for (int level = 2; level <= 8; ++level) ASSERT_TRUE(Door().UpLevel(level));
    TapDoor();
    EXPECT_FALSE(Hud().IsUpgradeMenuShown());

    Builder().BuildPropInRoom(PlaceAt(kPlace), "瞭望台");
    Tap(kPlace);
    ASSERT_TRUE(Hud().IsUpgradeMenuShown());
    EXPECT_FALSE(Shown(Panel().UpgradeEntry()));
    EXPECT_TRUE(Shown(Panel().DestroyEntry()));
    EXPECT_EQ(MenuHeight(), 700.0f);
    EXPECT_EQ(Label("UpgradeMenu/PropName"), Text("Watch Tower"));
}

TEST_F(UpgradeMenuTest, RemovingRefundsHalfOfWhatItsLevelCostAndUncountsTheBuild) {
    OpenHud();
    Broom(2);  // its level-2 record costs 45 coins and 3 power
    // Emptied after the building, so what the purse holds later is the refund alone.
    m_player->SetCoin(0);
    m_player->SetPower(0);
    // Both counters are set to 1 by hand, so that the removal has a build to take back.
    hushvale::GameMain::Instance()->SetTotalBuild(1);
    Save().AddLifeStoryRecord(StoryType::道具建造总数, 1);
    Tap(kPlace);
    Remove();
    EXPECT_TRUE(PlaceAt(kPlace).CheckEmpty());
    // The halves are rounded down: 45 coins give 22, and 3 power gives 1.
    EXPECT_EQ(m_player->Coin(), 22);
    EXPECT_EQ(m_player->Power(), 1);
    EXPECT_EQ(hushvale::GameMain::Instance()->TotalBuild(), 0);
    EXPECT_EQ(Save().GetLifeStoryRecord(StoryType::道具建造总数), "0");
    EXPECT_FALSE(Hud().IsUpgradeMenuShown());
}

TEST_F(UpgradeMenuTest, TheVideoUpgradeIsFreeAndOnlyForAVideoWatchedToTheEnd) {
    // The purse starts without coins, so the upgrade further down can't have been bought the usual
    // way.
    OpenHud();
    TapDoor();
    Panel().VideoEntry()->OnClickBuy();
    ASSERT_NE(ShownAd(), nullptr);
    CloseAdEarly();
    EXPECT_EQ(Door().Level(), 1);

    TapDoor();
    Panel().VideoEntry()->OnClickBuy();
    const int coins = m_player->Coin();  // the bed keeps paying meanwhile
    WatchAdToTheEnd();
    EXPECT_EQ(Door().Level(), 2);
    // The income rules out an exact match; what counts is that the purse hasn't dropped.
    EXPECT_GE(m_player->Coin(), coins);

    hushvale::AdMgr::SetAdsAvailable(false);
    TapDoor();
    Panel().VideoEntry()->OnClickBuy();
    // Ten seconds with no video to watch must leave the level as it was.
    Step(10.0);
    EXPECT_EQ(Door().Level(), 2);
}

}  // namespace
}  // namespace hud_test
