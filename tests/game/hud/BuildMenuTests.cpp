/*
 * Drives the build menu of the match screen as a player would: tap a place, press an entry's
 * button, then look at the room, the purse, the stock, the counters and the tips. The cases cover
 * what the menu lists, a paid build, the refusals, live prices, language changes and tabs.
 * Configuration is patched before OpenHud, while coins are its argument. Prerequisites and stock
 * are prepared afterwards, but before the purchase that needs them.
 */
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "HudTest.h"
#include "engine/core/Connection.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/data/ConfigController.h"
#include "game/data/GameData.h"
#include "game/data/LocalizationMgr.h"
#include "game/data/PropConfig.h"
#include "game/hud/BuildItemUI.h"
#include "game/hud/BuildPanel.h"
#include "game/hud/BuildSpecialItemUI.h"
#include "game/hud/ImgStateCtr.h"
#include "game/hud/Panel_Game.h"
#include "game/hud/PropInfoText.h"
#include "game/match/GameMain.h"
#include "game/match/GameResponse.h"
#include "game/survivors/MainCharactorController.h"
#include "game/world/DoorPropObj.h"
#include "game/world/RoomController.h"
#include "game/world/UpLevelPlaceObj.h"

namespace hud_test {
namespace {

using hushvale::GameResponse;
using hushvale::PropType;
using hushvale::StoryType;

class BuildMenuTest : public HudTest {
protected:
    // Taps the place and buys the entry through its button.
    void Buy(engine::Vector3 cell, std::string_view propName) {
        // A failed ASSERT leaves only this helper, not the calling test, which goes on to its own
        // checks. The click event is raised directly, so the handler itself must refuse a build
        // that isn't allowed.
        Tap(cell);
        ASSERT_TRUE(Hud().IsBuildMenuShown());
        BuildEntry(propName).BuyButton()->onClick().Raise();
    }
    int TotalBuild() const { return hushvale::GameMain::Instance()->TotalBuild(); }
    std::string BuiltStory() const { return Save().GetLifeStoryRecord(StoryType::道具建造总数); }
    const hushvale::RoomPropsObj* PropAt(engine::Vector3 cell) const { return PlaceAt(cell).TargetProp(); }
    // The door is free to raise here, for prerequisites that ask for it.
    void RaiseDoorTo(int level) {
        // Goes up one level at a time, since each call asks for the next one. From level 1, a
        // target of 3 calls UpLevel(2) and then UpLevel(3). A door already at the target is left
        // alone.
        for (int next = Door().Level() + 1; next <= level; ++next) ASSERT_TRUE(Door().UpLevel(next));
    }
    static std::string EntryLabel(const hushvale::BuildItemUI& entry, std::string_view path) {
        const engine::Transform* found = entry.transform().Find(path);
        const engine::Text* label = found ? found->gameObject().GetComponent<engine::Text>() : nullptr;
        return label ? label->text() : "(no label at " + std::string(path) + ")";
    }
};

TEST_F(BuildMenuTest, EveryBuildablePropHasOneEntryAndStockPropsCountTheirStockAndLimit) {
    OpenHud();
    // A multiset keeps duplicates, so a prop listed twice fails the comparison just as a missing
    // one does.
    std::multiset<std::string> listed;
    for (const auto& panel : Hud().BuildPanels()) {
        for (const auto& item : panel->Items()) listed.insert(item->BuildPropName());
    }
    std::multiset<std::string> buildable;
    for (const hushvale::PropConfig* prop : hushvale::ConfigController::Instance()->AllOneLevelProps) {
        // The door and the bed are left out, so an entry for either would show up as a surplus in
        // the list.
        if (prop->propType != PropType::铁门 && prop->propType != PropType::小床)
            buildable.insert(prop->Key());
    }
    EXPECT_EQ(listed, buildable);
    for (std::string_view stock : {"维修台", "瞭望台", "取款机", "冰箱"})
        EXPECT_NE(dynamic_cast<hushvale::BuildSpecialItemUI*>(&BuildEntry(stock)), nullptr) << stock;
    EXPECT_EQ(dynamic_cast<hushvale::BuildSpecialItemUI*>(&BuildEntry("1扫把")), nullptr);
}

TEST_F(BuildMenuTest, BuildingPaysCountsTheBuildAndClosesTheMenu) {
    OpenHud(100);
    int finished = 0;
    const engine::Connection heard =
        GameResponse::OnBuildOrUpgradeFinished.Subscribe([&finished] { ++finished; });
    Buy(kPlace, "1扫把");
    ASSERT_NE(PropAt(kPlace), nullptr);
    EXPECT_EQ(PropAt(kPlace)->PropName(), "1扫把");
    // The broom costs 30, which leaves 70 of the 100 coins.
    EXPECT_EQ(m_player->Coin(), 70);
    EXPECT_EQ(TotalBuild(), 1);
    EXPECT_EQ(BuiltStory(), "1");
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(Plays("建造"), 1u);
    EXPECT_EQ(Label("TopBar/Coin/Text"), "70");
    EXPECT_FALSE(Hud().IsBuildMenuShown());
}

TEST_F(BuildMenuTest, TheMenuOpensOnlyForThePlayersOwnRoom) {
    OpenHud(100);
    world_test::RoomController& other = BuildRoom(world_test::YDoorRoom());
    ASSERT_FALSE(other.UpLevelObjs().empty());
    // The event is raised by hand with a real place of the other room, so only the ownership of
    // the room can keep the menu shut.
    GameResponse::OnBuildPropOnUpLevelPlace.Raise(&other, other.UpLevelObjs().front().Get());
    EXPECT_FALSE(Hud().IsBuildMenuShown());
}

// The bed pays while the menu is open; the buy button follows each coin the counter shows.
TEST_F(BuildMenuTest, AnEntryTurnsAffordableAsSoonAsThePurseCoversItsPrice) {
    constexpr int kBroomPrice = 30;
    OpenHud(kBroomPrice - 2);
    Tap(kPlace);
    hushvale::BuildItemUI& broom = BuildEntry("1扫把");
    // Ties the constant to the loaded configuration. If the price changes, the test stops here
    // instead of failing oddly later.
    ASSERT_EQ(broom.ShownRecord()->priceCoin, kBroomPrice);
    EXPECT_FALSE(broom.IsAffordable());
    std::vector<std::pair<int, bool>> shown;  // the counter and the button, as the HUD heard them
    // Reads the button inside the event. One that caught up only afterwards would be recorded as
    // unaffordable at 30 coins and fail below.
    const engine::Connection heard = GameResponse::OnGameCoinChange.Subscribe(
        [&shown, &broom](int coin, int) { shown.emplace_back(coin, broom.IsAffordable()); });
    Step(3);
    // With no payments the loop below would check nothing and pass.
    ASSERT_FALSE(shown.empty()) << "the bed paid nothing";
    for (const auto& [coin, affordable] : shown)
        EXPECT_EQ(affordable, coin >= kBroomPrice) << "coins " << coin;
    EXPECT_TRUE(broom.IsAffordable());
}

// The match screen is made once per run; the language can change in the settings since.
TEST_F(BuildMenuTest, EntriesFollowALanguageChosenAfterTheMatchScreenWasMade) {
    OpenHud();
    // Set after the screen exists and before the menu opens, so texts fixed when the entries were
    // made would still be in the earlier language.
    hushvale::LocalizationMgr::SetLanguage(hushvale::LanguageName::c_chs);
    Tap(kPlace);
    for (std::string_view propName : {"1扫把", "1发霉游戏机", "维修台"}) {
        hushvale::BuildItemUI& entry = BuildEntry(propName);
        const hushvale::SingleProp& record = *entry.ShownRecord();
        const std::string name = hushvale::PropInfoText::DisplayName(record);
        // Makes sure the translated name differs from the English one. If they were equal, a label
        // that never changed would pass too.
        EXPECT_NE(name,
                  hushvale::LocalizationMgr::GetString(hushvale::LanguageName::c_english, record.propName));
        EXPECT_EQ(EntryLabel(entry, "Name"), name) << propName;
        EXPECT_EQ(EntryLabel(entry, "Description"),
                  hushvale::PropInfoText::Description(*entry.ShownConfig(), record))
            << propName;
    }
    // rfind with position 0 tests for a prefix, so the number after the word is left open.
    EXPECT_EQ(EntryLabel(BuildEntry("维修台"), "BuiltNumber").rfind(Text("Built") + " ", 0), 0u);
}

struct Refusal {
    const char* name;
    const char* propName;
    int coins;
    int broomPowerPrice;  // patched into the broom's level 1
    // A function rather than a string: the rows are built when the tests are registered, before
    // any fixture has run, and the text must be looked up while the test runs.
    std::function<std::string()> tip;
};
// Found by GoogleTest through the type's namespace. Without it a failing row would be printed as
// raw bytes.
void PrintTo(const Refusal& refusal, std::ostream* out) {
    *out << refusal.name;
}

class BuildRefusalTest : public BuildMenuTest, public ::testing::WithParamInterface<Refusal> {};

TEST_P(BuildRefusalTest, AnUnaffordableBuildSaysWhyAndBuildsNothing) {
    const Refusal& refusal = GetParam();
    PatchConfig([&refusal](nlohmann::json& config) {
        // Every row writes a power price, and 0 means that the broom asks for none. Only the power
        // row can therefore be refused for lack of it.
        LevelRecord(config, "1扫把", 1)["priceElectricity"] = refusal.broomPowerPrice;
    });
    OpenHud(refusal.coins);
    Buy(kPlace, refusal.propName);
    EXPECT_EQ(PropAt(kPlace), nullptr);
    EXPECT_EQ(m_player->Coin(), refusal.coins);
    EXPECT_EQ(TotalBuild(), 0);
    EXPECT_EQ(BuiltStory(), "0");
    // An empty expected text would match a tip that was never shown.
    ASSERT_FALSE(refusal.tip().empty());
    EXPECT_EQ(Tip(), refusal.tip());
    // The refusal is heard once and the building sound not at all, yet the menu closes as it does
    // after a purchase.
    EXPECT_EQ(Plays("提示条件不足"), 1u);
    EXPECT_EQ(Plays("建造"), 0u);
    EXPECT_FALSE(Hud().IsBuildMenuShown());
}

INSTANTIATE_TEST_SUITE_P(
    Refusals, BuildRefusalTest,
    ::testing::Values(Refusal{"Coins", "1扫把", 10, 0,
                              [] { return HudTest::Text("Lack of coins, please raise the bed"); }},
                      Refusal{"Power", "1扫把", 100, 5,
                              [] { return HudTest::Text("Lack of lightning, please boost your console"); }},
                      // The console needs the bed at level 2 first, however rich the player is.
                      Refusal{"Prerequisite", "1发霉游戏机", 1000, 0, [] {
                                  return HudTest::Text("Need a") + " " + HudTest::Text("Small Bed") + " Lv2";
                              }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(BuildMenuTest, AStockPropComesOutOfTheStockAndStopsAtItsLimit) {
    OpenHud(10000);
    RaiseDoorTo(3);  // the repair bench needs it
    // One more than the limit of four, so the fifth attempt fails because of the limit and not
    // because the stock ran out.
    for (int i = 0; i < 5; ++i) Save().AddTeconologyNumber("维修台");
    // Five different cells: four to build on and one for the attempt that must fail.
    const engine::Vector3 places[] = {{1, 4, 0}, {1, 3, 0}, {2, 3, 0}, {3, 3, 0}, {4, 3, 0}};
    for (int i = 0; i < 4; ++i) Buy(places[i], "维修台");
    // A cast to a reference throws if the entry isn't the stock kind, so no null check is needed.
    auto& bench = dynamic_cast<hushvale::BuildSpecialItemUI&>(BuildEntry("维修台"));
    EXPECT_EQ(bench.BuiltCount(), 4);
    EXPECT_EQ(bench.OwnCount(), 1);
    EXPECT_EQ(TotalBuild(), 4);

    Tap(places[4]);
    Step(0.6);
    EXPECT_FALSE(bench.IsAffordable());
    // Pressed although the entry shows as unaffordable, which proves that the purchase is refused
    // as well as the display changed.
    bench.BuyButton()->onClick().Raise();
    EXPECT_EQ(PropAt(places[4]), nullptr);
    EXPECT_EQ(CommonTip(), Text("The number of buildings has reached the limit"));
    // 5 - 4 = 1 is still there, so the refused attempt used up no stock.
    EXPECT_EQ(bench.OwnCount(), 1);
}

TEST_F(BuildMenuTest, AStockPropTheStockLacksIsNotBuiltEvenWhenAffordable) {
    OpenHud(10000);
    // With the door raised and 10000 coins in the purse, the empty stock is the only reason left
    // for a refusal.
    RaiseDoorTo(3);
    Buy(kPlace, "维修台");
    EXPECT_EQ(PropAt(kPlace), nullptr);
    EXPECT_EQ(CommonTip(), Text("Don't own the item,please go to the Brumble store to buy it"));
    EXPECT_EQ(m_player->Coin(), 10000);
}

TEST_F(BuildMenuTest, ATabShowsItsOwnPanelOnly) {
    OpenHud();
    Tap(kPlace);
    auto* tab =
        Hud().transform().Find("BuildMenu/Tabs/HighTech")->gameObject().GetComponent<hushvale::ImgStateCtr>();
    Hud().OnClickTopItem(*tab);
    // Goes through every panel, so one left open from before fails as surely as a chosen one that
    // stays hidden.
    for (const auto& panel : Hud().BuildPanels())
        EXPECT_EQ(panel->IsShown(), panel->gameObject().name() == "BuildPanel_HighTech")
            << panel->gameObject().name();
    EXPECT_TRUE(tab->State());
}

}  // namespace
}  // namespace hud_test
