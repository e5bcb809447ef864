/*
 * Follows what props pay their room's owner and how the payment is displayed. Each test attaches a
 * player, builds props through the room's builder and steps past whole seconds, then compares
 * purse, totals and displays. Coins tick every second and power every two seconds, and the bed's 2
 * coins a second are part of each sum. Patched records cover outputs the shipped levels lack, and
 * the cash machine is driven by reported broom hits.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "EconomyTest.h"
#include "engine/core/Connection.h"
#include "engine/core/GameObject.h"
#include "engine/render/TextRenderer.h"
#include "game/economy/ATMPropObj.h"
#include "game/economy/BedPropObj.h"
#include "game/economy/BuildController.h"
#include "game/economy/Game97PropObj.h"
#include "game/economy/MinePropObj.h"
#include "game/match/GameResponse.h"
#include "game/presentation/FlyObjController.h"
#include "game/presentation/FlyObjUI.h"
#include "game/survivors/MainCharactorController.h"
#include "game/world/RoomController.h"
#include "game/world/UpLevelPlaceObj.h"

namespace economy_test {
namespace {

using engine::Vector3;
using hushvale::FlyObjController;
using hushvale::PropType;

constexpr Vector3 kFirstPlace{2, 3};  // the first place along the ghost's path
constexpr Vector3 kBedCell{4, 4};
constexpr const char* kConsole = "1发霉游戏机";
constexpr const char* kMine = "1铜矿";

// Reads the first icon only. A display without icons, an icon that is gone and one without a text
// all give an empty string, so a failed expectation shows that instead of crashing.
std::string LabelOf(const FlyObjController& display) {
    const hushvale::FlyObjUI* icon = display.Icons().empty() ? nullptr : display.Icons().front().Get();
    return icon && icon->Text() ? icon->Text()->text() : "";
}

class OutputTest : public EconomyTest {
protected:
    // The match screen's view of the player's purse.
    engine::Connection ListenToCoins() {
        // The callback writes into this fixture, so the test keeps the returned connection in a
        // local, which ends before the fixture does.
        return hushvale::GameResponse::OnGameCoinChange.Subscribe(
            [this](int coin, int power) { heard.emplace_back(coin, power); });
    }

    // Goes through the builder, so the level-1 price leaves the purse and sums in the tests start
    // from the remainder. An empty place and a prop of another type both end in the exception,
    // since the cast gives null for either.
    template <class Prop>
    Prop& Build(const char* propKey, Vector3 cell = kFirstPlace) {
        hushvale::UpLevelPlaceObj& place = PlaceAt(cell);
        Builder().BuildPropInRoom(place, propKey);
        auto* prop = dynamic_cast<Prop*>(place.TargetProp());
        if (!prop) throw std::logic_error("the prop was not built");
        return *prop;
    }

    std::vector<std::pair<int, int>> heard;
};

TEST_F(OutputTest, TheBedPaysTwoCoinsEverySecondOnceItsSurvivorSleeps) {
    // Listening begins before the room exists, so the empty list below also shows that attaching
    // sends no change.
    const engine::Connection listening = ListenToCoins();
    RoomController& room = PlayersRoom();
    auto& bed = dynamic_cast<hushvale::BedPropObj&>(*room.BedProp());

    // Stops short of the first tick. The next 0.4 seconds cross it at 1.2 in all, and two more
    // seconds reach 3.2, giving three payouts of 2.
    Step(0.8);
    EXPECT_EQ(m_player->Coin(), 0);
    EXPECT_TRUE(heard.empty());
    Step(0.4);
    EXPECT_EQ(m_player->Coin(), 2);
    Step(2.0);
    EXPECT_EQ(m_player->Coin(), 6);
    EXPECT_EQ(m_player->TotalCoin(), 6);
    // No power routine runs: the screen hears the coin ticks only.
    EXPECT_EQ(heard, (std::vector<std::pair<int, int>>{{2, 0}, {4, 0}, {6, 0}}));

    ASSERT_NE(bed.MoneyDisplay(), nullptr);
    EXPECT_FALSE(bed.MoneyDisplay()->IsStop());
    EXPECT_EQ(LabelOf(*bed.MoneyDisplay()), "+2");
    EXPECT_EQ(bed.PowerDisplay(), nullptr);
}

TEST_F(OutputTest, AConsolePaysPowerEveryTwoSecondsAndPowerIsNoCoin) {
    PlayersRoom(100);
    auto& console = Build<hushvale::Game97PropObj>(kConsole);
    EXPECT_EQ(console.mPropType(), PropType::游戏机);
    EXPECT_EQ(m_player->Coin(), 60) << "the level-1 price";

    // 1.8 seconds is just before the first power tick; 2.2 and 4.2 are past the first and the
    // second, hence 2 and then 4.
    Step(1.8);
    EXPECT_EQ(m_player->Power(), 0);
    Step(0.4);
    EXPECT_EQ(m_player->Power(), 2);
    Step(2.0);
    EXPECT_EQ(m_player->Power(), 4);
    EXPECT_EQ(m_player->Coin(), 60 + 4 * 2) << "the bed's coins only";
    // The total counts the 100 coins put into the purse and isn't lowered by the 40 spent on the
    // console.
    EXPECT_EQ(m_player->TotalCoin(), 100 + 4 * 2);

    // Power alone: its display rises from the prop's own cell, smaller.
    EXPECT_EQ(console.MoneyDisplay(), nullptr);
    ASSERT_NE(console.PowerDisplay(), nullptr);
    EXPECT_EQ(console.PowerDisplay()->OriginPos(), Vector3(2.5f, 3.5f));
    EXPECT_FLOAT_EQ(console.PowerDisplay()->transform().localScale().x, 0.7f);
}

class PatchedOutputTest : public OutputTest {
protected:
    // Runs before the test body, so rooms built there already use the changed records. The console
    // gains coins at level 2 while level 1 has none, and the mine gains power beside its coins.
    PatchedOutputTest() {
        PatchConfig([](nlohmann::json& config) {
            LevelRecord(config, kConsole, 2)["outputCoin"] = 5;
            LevelRecord(config, kMine, 1)["outputElectricity"] = 1;
        });
    }
};

TEST_F(PatchedOutputTest, AProducerThatPaidNoCoinsAtFirstNeverStartsPayingCoins) {
    PlayersRoom(100);
    auto& console = Build<hushvale::Game97PropObj>(kConsole);
    // A free upgrade, so the purse stays at 60 and the sums below hold.
    Builder().UpLevelPropInRoom(PlaceAt(kFirstPlace), kConsole, true);
    ASSERT_EQ(console.Level(), 2);
    // The record's rate is reported although no coins are paid: the console was built at level 1
    // without a coin output, and the upgrade doesn't start one.
    EXPECT_EQ(console.EarnCoinPerSecond(), 5);
    EXPECT_EQ(LabelOf(*console.PowerDisplay()), "+4") << "the upgrade's power";

    Step(4.05);
    // Four ticks of the bed give 68. A console paying its 5 a second would have brought 88.
    EXPECT_EQ(m_player->Coin(), 60 + 4 * 2) << "still the bed's coins only";
    EXPECT_EQ(m_player->Power(), 2 * 4);
    EXPECT_EQ(console.MoneyDisplay(), nullptr);
}

TEST_F(PatchedOutputTest, PowerBesideCoinsRisesOneCellToTheRight) {
    PlayersRoom(200);
    auto& mine = Build<hushvale::MinePropObj>(kMine);
    EXPECT_EQ(mine.mPropType(), PropType::铜矿);
    ASSERT_NE(mine.MoneyDisplay(), nullptr);
    ASSERT_NE(mine.PowerDisplay(), nullptr);
    EXPECT_EQ(mine.MoneyDisplay()->OriginPos(), Vector3(2.5f, 3.5f));
    EXPECT_EQ(mine.PowerDisplay()->OriginPos(), Vector3(3.5f, 3.5f));

    Step(2.05);
    // 200 less the mine's 120 leaves 80; two seconds of 2 from the bed and 3 from the mine make it
    // 90.
    EXPECT_EQ(m_player->Coin(), 80 + 2 * (2 + 3));
    EXPECT_EQ(m_player->Power(), 1);
}

TEST_F(OutputTest, ClearingTheRoomStopsThePayments) {
    RoomController& room = PlayersRoom(100);
    auto& console = Build<hushvale::Game97PropObj>(kConsole);
    Step(2.05);
    const int coins = m_player->Coin();
    const int power = m_player->Power();

    room.Clear();
    // Time for four coin ticks and two power ticks, so a payment still running would show in
    // either number.
    Step(4.0);
    EXPECT_EQ(m_player->Coin(), coins);
    EXPECT_EQ(m_player->Power(), power);
    EXPECT_TRUE(console.PowerDisplay()->IsStop());
    EXPECT_EQ(room.BedProp(), nullptr) << "the bed goes with its sleeper";
}

// Every test starts with a cash machine on the first place and 300 coins left of 500. The machine
// itself earns nothing with time; it collects the levels of brooms whose hits the room reports and
// pays the sum at its next tick.
class CashMachineTest : public OutputTest {
protected:
    CashMachineTest() {
        PlayersRoom(500, 50);
        atm = &Build<hushvale::ATMPropObj>("取款机");
    }

    // A stand-in for a broom of that level: the machine knows brooms by their type.
    world_test::ListeningProp& Broom(Vector3 cell, int level) {
        world_test::ListeningProp& broom = AddListener(*m_room, cell);
        broom.SetType(PropType::扫把);
        for (int next = 2; next <= level; ++next) EXPECT_TRUE(broom.UpLevel(next));
        return broom;
    }

    hushvale::ATMPropObj* atm = nullptr;
};

TEST_F(CashMachineTest, PaysTheLevelsOfTheBroomsThatHitAtItsNextTick) {
    EXPECT_EQ(atm->mPropType(), PropType::取款机);
    world_test::ListeningProp& broom2 = Broom({4, 3}, 2);
    world_test::ListeningProp& broom3 = Broom({1, 4}, 3);
    world_test::ListeningProp& other = AddListener(*m_room, {3, 4});
    other.SetType(PropType::瞭望台);

    Step(1.05);
    const int afterQuietTick = m_player->Coin();
    EXPECT_EQ(afterQuietTick, 300 + 2) << "the bed alone";
    EXPECT_TRUE(atm->MoneyDisplay()->IsStop()) << "nothing paid, nothing shown";

    // The levels 2 and 3 add up to 5. The watchtower's hit and the door event below must leave
    // that sum alone.
    m_room->OnBulletHitGhost(broom2);
    m_room->OnBulletHitGhost(broom3);
    m_room->OnBulletHitGhost(other);              // no broom
    m_room->OnDoorBlood30PercentTrigger(broom3);  // no hit
    EXPECT_EQ(atm->PendingCoins(), 5);

    Step(1.0);
    EXPECT_EQ(m_player->Coin(), afterQuietTick + 2 + 5);
    EXPECT_EQ(atm->PendingCoins(), 0);
    EXPECT_FALSE(atm->MoneyDisplay()->IsStop());
    EXPECT_EQ(LabelOf(*atm->MoneyDisplay()), "+5");

    // This tick brings just the bed's 2 coins, since the payout emptied the pending sum: 4 from
    // the bed and 5 paid once.
    Step(1.0);
    EXPECT_EQ(m_player->Coin(), afterQuietTick + 2 * 2 + 5) << "paid once";
    Step(1.0);
    EXPECT_TRUE(atm->MoneyDisplay()->IsStop()) << "a payout shows for two seconds";
}

TEST_F(CashMachineTest, IsASpecialPropAndNoProducerForTheGhostsChoice) {
    world_test::ListeningProp& broom = Broom({4, 3}, 4);
    m_room->OnBulletHitGhost(broom);
    const float bedAndDoor = m_room->CalculateCommbatPower(100.0f, 10.0f);
    // Breaking the machine is the sole change between the two calculations, so the difference is
    // its share. The broom's pending 4 coins are there to show that they don't raise it.
    atm->SetDeath(false);
    EXPECT_NEAR(bedAndDoor - m_room->CalculateCommbatPower(100.0f, 10.0f), 0.2f, 1e-4f);
}

}  // namespace
}  // namespace economy_test
