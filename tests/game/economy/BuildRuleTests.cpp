/*
 * Pins down the rules for building, upgrading and destroying props in a player's room. Tests make
 * the room and its purse through PlayersRoom, then act through Builder() on places found by cell.
 * An upgrade that isn't free passes CheckCondition first, which tests prerequisites, then coins,
 * then power, and reports the first obstacle through a callback. Other tests follow the order in
 * which empty places are offered and the upgrade arrows, which are refreshed once a second.
 */
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "EconomyTest.h"
#include "engine/core/GameObject.h"
#include "game/economy/BuildController.h"
#include "game/economy/MinePropObj.h"
#include "game/survivors/MainCharactorController.h"
#include "game/world/RoomController.h"
#include "game/world/UpLevelPlaceObj.h"

namespace economy_test {
namespace {

using engine::LogSeverity;
using engine::Vector3;
using hushvale::PriceType;

// These keys are matched against the configuration's sprite field, so they must stay identical to
// it, character for character.
constexpr const char* kBed = "1默认小床";
constexpr const char* kDoor = "1铁门1";
constexpr const char* kConsole = "1发霉游戏机";
constexpr const char* kMine = "1铜矿";
constexpr Vector3 kBedCell{4, 4};
constexpr Vector3 kDoorCell{2, 1};
constexpr Vector3 kFirstPlace{2, 3};

// Holds the three values handed to CheckCondition's callback. Price refusals carry an empty name
// and level 0; a missing prerequisite names the prop and the level it must reach. The defaulted
// comparison lets whole verdicts be compared in one expectation.
struct Refusal {
    PriceType priceType;
    std::string targetName;
    int targetLevel;
    bool operator==(const Refusal&) const = default;
};

// GoogleTest finds this printer by argument-dependent lookup, so it has to stay in the namespace
// of Refusal.
void PrintTo(const Refusal& r, std::ostream* out) {
    *out << static_cast<int>(r.priceType) << " '" << r.targetName << "' " << r.targetLevel;
}

class BuildRuleTest : public EconomyTest {
protected:
    // The verdict and the reason given, if any.
    std::pair<bool, std::optional<Refusal>> Check(const char* propKey, int level) {
        // Stays empty unless the callback runs, which separates a refusal with a reason from one
        // without.
        std::optional<Refusal> refusal;
        const bool allowed = Builder().CheckCondition(
            propKey, level, [&refusal](PriceType type, const std::string& target, int targetLevel) {
                refusal = Refusal{type, target, targetLevel};
            });
        return {allowed, refusal};
    }

    // Upgrades the door directly, one level at a time, so no price or prerequisite of the builder
    // is involved. A level already reached leaves the loop without a pass. A failed assertion
    // returns from this helper, not from the calling test.
    void RaiseDoorTo(int level) {
        hushvale::RoomPropsObj& door = *m_room->DoorObj();
        for (int next = door.Level() + 1; next <= level; ++next) ASSERT_TRUE(door.UpLevel(next));
    }

    void Purse(int coins, int power) {
        m_player->SetCoin(coins);
        m_player->SetPower(power);
    }
};

TEST_F(BuildRuleTest, APrerequisiteComesBeforeAnyPrice) {
    // The purse is far above the prices, so a refusal can't come from them.
    PlayersRoom(10000, 10000);
    // The console needs the bed at level 2.
    EXPECT_EQ(Check(kConsole, 1),
              std::make_pair(false, std::optional(Refusal{PriceType::buildType, kBed, 2})));
    // The bed at level 5 needs the door at level 4.
    RaiseDoorTo(3);
    EXPECT_EQ(Check(kBed, 5), std::make_pair(false, std::optional(Refusal{PriceType::buildType, kDoor, 4})));
    RaiseDoorTo(4);
    EXPECT_EQ(Check(kBed, 5), std::make_pair(true, std::optional<Refusal>()));
}

TEST_F(BuildRuleTest, CoinsAreTestedBeforePower) {
    PlayersRoom();
    // Meets the bed's prerequisite for level 5, leaving coins and power as the remaining reasons
    // to refuse.
    RaiseDoorTo(4);
    // The bed's level 5 costs 320 coins and 10 power.
    struct Case {
        int coins, power;
        bool allowed;
        std::optional<Refusal> refusal;
    };
    // With 10 coins and no power both are short, yet coins are reported. 400 coins with no power
    // gets as far as the power test. The last row holds exactly 320 and 10, showing that a purse
    // equal to the price is enough.
    const Case cases[] = {
        {10, 0, false, Refusal{PriceType::coinType, "", 0}},
        {10, 50, false, Refusal{PriceType::coinType, "", 0}},
        {400, 0, false, Refusal{PriceType::powerType, "", 0}},
        {400, 10, true, std::nullopt},
        {320, 10, true, std::nullopt},
    };
    for (const Case& c : cases) {
        Purse(c.coins, c.power);
        EXPECT_EQ(Check(kBed, 5), std::make_pair(c.allowed, c.refusal))
            << c.coins << " coins, " << c.power << " power";
    }
}

TEST_F(BuildRuleTest, ALevelWithoutARecordIsRefusedWithAWarningOnly) {
    PlayersRoom(10000, 10000);
    // The bed's records end at level 8. The callback isn't called for level 9, so the verdict is
    // false with no reason attached.
    EXPECT_EQ(Check(kBed, 9), std::make_pair(false, std::optional<Refusal>()));
    EXPECT_TRUE(m_log.Contains(LogSeverity::Warning, "没有找到该道具1默认小床等级9的配置"));
}

TEST_F(BuildRuleTest, AnUpgradeChecksAndPaysTheNextLevelsPrice) {
    PlayersRoom(25);
    hushvale::UpLevelPlaceObj& bedPlace = PlaceAt(kBedCell);
    Builder().UpLevelPropInRoom(bedPlace, kBed, false);
    EXPECT_EQ(m_room->BedProp()->Level(), 2);
    EXPECT_EQ(m_player->Coin(), 5) << "level 2 costs 20";

    // Level 3 needs the door at level 2.
    m_player->SetCoin(1000);
    // 1000 coins rule out the price; the door's level blocks the step, and neither the bed nor the
    // purse changes.
    Builder().UpLevelPropInRoom(bedPlace, kBed, false);
    EXPECT_EQ(m_room->BedProp()->Level(), 2);
    EXPECT_EQ(m_player->Coin(), 1000);
    EXPECT_TRUE(m_log.Contains(LogSeverity::Warning, "房间0的道具名为1默认小床未满足升级条件"));

    // An empty place is reported as a plain log entry, whereas an unmet condition is a warning.
    Builder().UpLevelPropInRoom(PlaceAt(kFirstPlace), kBed, false);
    EXPECT_TRUE(m_log.Contains(LogSeverity::Log, "房间0的道具名：选中4没有绑定道具 无法升级"));
}

TEST_F(BuildRuleTest, AFreeUpgradeNeitherChecksNorPaysButNeedsTheNextRecord) {
    PlayersRoom();
    hushvale::UpLevelPlaceObj& bedPlace = PlaceAt(kBedCell);
    // Seven free upgrades take the bed from level 1 to 8 with an empty purse.
    for (int level = 2; level <= 8; ++level) Builder().UpLevelPropInRoom(bedPlace, kBed, true);
    EXPECT_EQ(m_room->BedProp()->Level(), 8) << "the door's prerequisites were never asked";
    EXPECT_EQ(m_player->Coin(), 0);
    EXPECT_EQ(m_player->Power(), 0);

    Builder().UpLevelPropInRoom(bedPlace, kBed, true);
    EXPECT_TRUE(m_log.Contains(LogSeverity::Warning, "房间0的道具名为1默认小床升级错误或者满级了"));

    // At the top even a rich survivor is refused for lack of a record, and pays nothing.
    Purse(100000, 100000);
    // The paid route fails inside CheckCondition, so two warnings follow: one for the absent
    // record and one for the unmet condition.
    Builder().UpLevelPropInRoom(bedPlace, kBed, false);
    EXPECT_TRUE(m_log.Contains(LogSeverity::Warning, "没有找到该道具1默认小床等级9的配置"));
    EXPECT_TRUE(m_log.Contains(LogSeverity::Warning, "房间0的道具名为1默认小床未满足升级条件"));
    EXPECT_EQ(m_room->BedProp()->Level(), 8);
    EXPECT_EQ(m_player->Coin(), 100000);
}

TEST_F(BuildRuleTest, ADestroyedPropIsNotRefundedAndItsPlaceIsBuiltOnAgain) {
    PlayersRoom(500);
    hushvale::UpLevelPlaceObj& place = PlaceAt(kFirstPlace);
    // The mine costs 120, so 500 falls to 380 here and to 260 after the second build.
    Builder().BuildPropInRoom(place, kMine);
    EXPECT_NE(dynamic_cast<hushvale::MinePropObj*>(place.TargetProp()), nullptr);
    EXPECT_EQ(m_player->Coin(), 380);

    Builder().DestroyPropInRoom(place);
    EXPECT_TRUE(place.CheckEmpty());
    EXPECT_EQ(m_player->Coin(), 380) << "no refund";
    EXPECT_TRUE(Builder().FillPlaceObj().contains(kFirstPlace)) << "the entry stays";

    // The entry left behind by the destroyed mine causes the warning about an occupied place, but
    // the build still goes through and is paid for again.
    Builder().BuildPropInRoom(place, kMine);
    EXPECT_TRUE(m_log.Contains(LogSeverity::Warning, "房间0里的升级位选中4已经被占用!"));
    EXPECT_NE(dynamic_cast<hushvale::MinePropObj*>(place.TargetProp()), nullptr);
    EXPECT_EQ(m_player->Coin(), 260);

    Builder().DestroyPropInRoom(PlaceAt({4, 3}));
    EXPECT_TRUE(m_log.Contains(LogSeverity::Log, "房间0的道具名：选中4没有绑定道具 无法摧毁"));
}

TEST_F(BuildRuleTest, AnUnknownPropIsNeitherBuiltNorPaidFor) {
    PlayersRoom(500);
    hushvale::UpLevelPlaceObj& place = PlaceAt(kFirstPlace);
    Builder().BuildPropInRoom(place, "没有的道具");
    EXPECT_TRUE(m_log.Contains(LogSeverity::Warning, "没有找到对应的道具配置 无法建造-->没有的道具"));
    EXPECT_TRUE(place.CheckEmpty());
    EXPECT_EQ(m_player->Coin(), 500);
}

TEST_F(BuildRuleTest, NewPropsGoAlongTheGhostsPathFirstThenInPlaceOrder) {
    PlayersRoom(10000);
    // The path runs door way (2,1), point 3 at (4,2) (no place), point 7 at (2,3), the bed side
    // (3,4); the places were made in scan order (2,1), (2,3), (4,3), (1,4), (3,4), (4,4).
    std::vector<Vector3> cells;
    // The loop ends because each pass fills the place it was offered. The purse covers four mines
    // at 120 coins each. Door and bed already occupy (2,1) and (4,4), so they aren't offered.
    while (hushvale::UpLevelPlaceObj* place = Builder().FindEmptyPlace()) {
        cells.push_back(place->TitlePos());
        Builder().BuildPropInRoom(*place, kMine);
    }
    // (2,3) and (3,4) lie on the path and come first; (4,3) and (1,4) follow in the order they
    // were made.
    EXPECT_EQ(cells, (std::vector<Vector3>{{2, 3}, {3, 4}, {4, 3}, {1, 4}}));
    EXPECT_EQ(Builder().FindEmptyPlace(), nullptr);

    // Counts the door's and the bed's places along with the four that held mines.
    EXPECT_EQ(Builder().GetTotalPlaceNumber(), 6);
    EXPECT_EQ(Builder().FindPropNumberInRoom(kMine, 1), 4);
    Builder().UpLevelPropInRoom(PlaceAt({4, 3}), kMine, true);
    EXPECT_EQ(Builder().FindPropNumberInRoom(kMine, 2), 1);
    EXPECT_EQ(Builder().FindPropInRoom(kMine, 2), PlaceAt({4, 3}).TargetProp());
    EXPECT_EQ(Builder().FindPropInRoom(kMine, 3), nullptr);
    EXPECT_EQ(Builder().FindPlaceByPos(kDoorCell), m_room->DoorUpLevlPlace());
    EXPECT_EQ(Builder().FindPlaceByPos({5, 5}), nullptr);
}

TEST_F(BuildRuleTest, ThePlayersArrowsFollowWhatCanBeAffordedEverySecond) {
    PlayersRoom();
    hushvale::UpLevelPlaceObj& bedPlace = PlaceAt(kBedCell);
    EXPECT_FALSE(bedPlace.IsUpLevelTipShown()) << "level 2 costs 20 coins";

    m_player->SetCoin(20);
    // Changing the purse doesn't move the arrow in this test; the next one-second refresh does,
    // and the margin makes sure it has run.
    Step(1.05);
    EXPECT_TRUE(bedPlace.IsUpLevelTipShown());

    // A built prop joins the refresh; a top-level prop has no arrow.
    Builder().BuildPropInRoom(PlaceAt(kFirstPlace), kMine);
    // Five free upgrades bring the mine to level 6, its last record, so the refresh looks for
    // level 7 and logs the warning expected below.
    for (int level = 2; level <= 6; ++level) Builder().UpLevelPropInRoom(PlaceAt(kFirstPlace), kMine, true);
    m_player->SetCoin(100000);
    m_player->SetPower(100000);
    Step(1.0);
    EXPECT_FALSE(PlaceAt(kFirstPlace).IsUpLevelTipShown());
    EXPECT_TRUE(m_log.Contains(LogSeverity::Warning, "没有找到该道具1铜矿等级7的配置"));

    m_room->Clear();
    // Checked without a step in between: clearing hides the arrows at once instead of leaving them
    // to a later refresh.
    EXPECT_FALSE(bedPlace.IsUpLevelTipShown());
    EXPECT_FALSE(PlaceAt(kDoorCell).IsUpLevelTipShown());
    m_player->SetCoin(100000);
    // Two refresh periods with a full purse, so a refresh still running would have had its chance
    // to bring an arrow back.
    Step(2.0);
    EXPECT_FALSE(PlaceAt(kDoorCell).IsUpLevelTipShown()) << "building stopped with the room";
}

}  // namespace
}  // namespace economy_test
