/*
 * Checks how a finished match is booked into the save data and announced through the GameResponse
 * events. A test typically subscribes to an event, settles a match or credits coins, then compares
 * what the subscriber heard, the live data and the copy in the in-memory store. Subscribers to the
 * award events also note the experience at the moment they are called, which pins the order: a
 * survivor's experience is added before the event, a ghost's after it. Special coins are not part
 * of settling; a separate call credits them.
 */
#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/prefs/PreferenceStore.h"
#include "game/data/GameDataJson.h"
#include "game/data/GameSaveController.h"
#include "game/match/GameResponse.h"
#include "game/match/GhostGameResult.h"
#include "game/match/ManGameResult.h"
#include "game/match/MatchSettlement.h"

namespace {

using hushvale::GameData;
using hushvale::GameResponse;
using hushvale::GameSaveController;
using hushvale::GhostGameResult;
using hushvale::GhostMatchRecord;
using hushvale::ManGameResult;
using hushvale::ManMatchRecord;
using hushvale::MatchSettlement;
using hushvale::StoryType;
using Counters = GameData::Map<std::string>;

class MatchSettlementTest : public ::testing::Test {
protected:
    void SetUp() override {
        GameSaveController::SetStoreFactory([] { return engine::PreferenceStore::InMemory(); });
    }
    // The events are static and outlive a test, while the subscribers hold references to that
    // test's locals.
    void TearDown() override { GameResponse::ClearAll(); }

    GameSaveController& save() { return *GameSaveController::Instance(); }
    GameData& data() { return save().GData(); }
    // Reads the save back from its stored JSON, so it shows what was written and not the live
    // data. Unreadable JSON fails the test and yields default data instead of an access to an
    // empty optional.
    GameData Stored() {
        const auto read =
            hushvale::GameDataJson::Read(save().Store().GetString(std::string(GameSaveController::kSaveKey)));
        EXPECT_TRUE(read.data) << read.error;
        return read.data.value_or(GameData{});
    }
    void StartAtExperience(int experience) {
        data().TotalExperience = experience;
        // The level is derived from the total, so this has to follow the assignment.
        data().CalculateExp();
    }

    // Declared before the engine, so it is still there to take log messages while the engine is
    // torn down.
    engine::CapturingLogSink m_log;
    engine::Engine m_engine;
};

// Level 0 arithmetic gives 109 for a win: 2400 coins, 8 builds, 44444 door damage.
ManMatchRecord WonDefence() {
    ManMatchRecord record;
    record.elapsedSeconds = 125.9f;
    record.totalBuild = 8;
    record.totalCoin = 2400;
    record.playerRoom = ManMatchRecord::HeldRoom{0, 44444.0f};
    record.aiRoomGhostHurtRecords = {0, 0};
    return record;
}

TEST_F(MatchSettlementTest, ASurvivorWinAddsTheExperienceBeforeTheFinishScreenHearsOfIt) {
    std::optional<std::pair<ManGameResult, int>> heard;
    // Keeps the total as it stands during the event, not after the settlement.
    auto connection = GameResponse::OnCalculateAward_Man.Subscribe(
        [&](const ManGameResult& result) { heard.emplace(result, data().TotalExperience); });

    MatchSettlement::SettleManMatch(WonDefence(), true);

    ASSERT_TRUE(heard);
    EXPECT_EQ(heard->first.earnSpecial, 40);
    EXPECT_EQ(heard->first.takeDamage, 44444);
    EXPECT_EQ(heard->second, 109) << "the finish screen reads the new experience";
    EXPECT_EQ(data().CurrentLevelExperience, 109);
    EXPECT_EQ(
        data().lifeStoryRecord,
        (Counters{{"获胜总数", "1"}, {"伤害总数", "0"}, {"游玩局数总数", "1"}, {"游玩时间总数", "125"}}));
    EXPECT_EQ(Stored(), data()) << "the match is saved at once";
    EXPECT_EQ(data().SpecialCoin, 0) << "coins wait for the finish screen";
}

TEST_F(MatchSettlementTest, TheExperienceIsMeasuredAgainstTheLevelBeforeTheMatch) {
    // Levels 0 to 3 cost 200 + 400 + 600 + 800 = 2000. At level 4 the coins add 0.15 × 1000 ×
    // (1760 / 4800) / 5 = 11 to the base 100; at level 0's cost they would add only 2.
    StartAtExperience(2000);  // level 4: 1000 to complete it
    ManMatchRecord record;
    record.totalCoin = 1760;
    MatchSettlement::SettleManMatch(record, true);
    EXPECT_EQ(data().TotalExperience, 2111);
    EXPECT_EQ(data().Level, 4);
}

TEST_F(MatchSettlementTest, LifeStoryCountersAccumulateOverMatches) {
    ManMatchRecord hurtGhosts = WonDefence();
    // 700 ghost damage is too little to add a whole point, so the two matches still give 109 and
    // 54.
    hurtGhosts.playerRoom->totalGhostHurtRecord = 700;
    MatchSettlement::SettleManMatch(hurtGhosts, true);
    ManMatchRecord lostWithABackwardClock = hurtGhosts;
    lostWithABackwardClock.elapsedSeconds = -5.0f;
    MatchSettlement::SettleManMatch(lostWithABackwardClock, false);

    EXPECT_EQ(data().GetLifeStoryRecord(StoryType::获胜总数), "1");
    EXPECT_EQ(data().GetLifeStoryRecord(StoryType::游玩局数总数), "2");
    EXPECT_EQ(data().GetLifeStoryRecord(StoryType::伤害总数), "1400");
    // The stored counter is the plain number of seconds, 125, but this accessor formats it as
    // hours, minutes and seconds: 125 = 2 × 60 + 5.
    EXPECT_EQ(data().GetLifeStoryRecord(StoryType::游玩时间总数), "00:02:05")
        << "the backward clock added nothing";
    EXPECT_EQ(data().TotalExperience, 109 + 54);
}

TEST_F(MatchSettlementTest, AGhostMatchTellsTheFinishScreenFirstAndLeavesTheLifeStoryAlone) {
    std::optional<std::pair<GhostGameResult, int>> heard;
    auto connection = GameResponse::OnCalculateAward_Ghost.Subscribe(
        [&](const GhostGameResult& result) { heard.emplace(result, data().TotalExperience); });
    GhostMatchRecord record;
    record.elapsedSeconds = 150.0f;
    record.attack_damageTotal = 44444.0f;

    MatchSettlement::SettleGhostMatch(record, true);

    ASSERT_TRUE(heard);
    EXPECT_EQ(
        heard->first,
        (GhostGameResult{
            .killNumber = 0, .outputDamage = 44444, .takeDamage = 0, .earnSpecial = 40, .isMvp = true}));
    EXPECT_EQ(heard->second, 0) << "raised before the experience is added";
    // The base 100, plus 5 for half of the time share and 5 for the attack damage.
    EXPECT_EQ(data().TotalExperience, 110);
    EXPECT_TRUE(data().lifeStoryRecord.empty());
    EXPECT_EQ(Stored(), data());
}

TEST_F(MatchSettlementTest, ALostGhostMatchHalvesItsExperience) {
    StartAtExperience(600);  // level 2: 600 to complete it
    GhostMatchRecord record;
    record.elapsedSeconds = 210.0f;
    MatchSettlement::SettleGhostMatch(record, false);
    // 100 + 0.15 × 600 × (210 / 300) / 3 = 121, halved and cut to 60.
    EXPECT_EQ(data().TotalExperience, 660);
}

struct CreditCase {
    const char* name;
    int startBalance;
    int earnSpecial;
    bool watchedAd;
    int balance;
    const char* earnedCounter;  // Brumble币总数 afterwards; null: never written
};
void PrintTo(const CreditCase& value, std::ostream* out) {
    *out << value.name;
}

class CreditTest : public MatchSettlementTest, public ::testing::WithParamInterface<CreditCase> {};

TEST_P(CreditTest, CreditsTheShownCoinsAndReportsTheNewBalances) {
    const CreditCase& c = GetParam();
    data().SpecialCoin = c.startBalance;
    // A ghost balance that crediting must leave alone; the event carries both balances.
    data().GhostCoin = 7;
    std::vector<std::pair<int, int>> reported;
    auto connection = GameResponse::OnUserCoinChange.Subscribe(
        [&](int special, int ghost) { reported.emplace_back(special, ghost); });

    MatchSettlement::CreditSpecialCoin(c.earnSpecial, c.watchedAd);

    EXPECT_EQ(data().SpecialCoin, c.balance);
    // Exactly one report is made per call, even when nothing is earned or a debt is stopped at 0.
    EXPECT_EQ(reported, (std::vector<std::pair<int, int>>{{c.balance, 7}}));
    const auto earned = data().lifeStoryRecord.find("Brumble币总数");
    if (c.earnedCounter) {
        ASSERT_NE(earned, data().lifeStoryRecord.end());
        EXPECT_EQ(earned->second, c.earnedCounter);
    } else {
        EXPECT_EQ(earned, data().lifeStoryRecord.end());
    }
    EXPECT_EQ(Stored().SpecialCoin, c.balance) << "credited coins are saved at once";
}

constexpr int kIntMax = std::numeric_limits<int>::max();
// A watched ad triples the amount: 40 becomes 120, so 5 grows to 125 and the earned counter reads
// 120. Debts are tripled as well, with 30 - 60 stopping at 0, and neither a debt nor a zero is
// counted as earned. In the last case 1073741823 × 3 = 3221225469 is past the int range, so
// balance and counter both stop at 2147483647.
INSTANTIATE_TEST_SUITE_P(
    Credits, CreditTest,
    ::testing::Values(CreditCase{"normal", 5, 40, false, 45, "40"},
                      CreditCase{"after_a_rewarded_ad", 5, 40, true, 125, "120"},
                      CreditCase{"nothing_earned", 5, 0, true, 5, nullptr},
                      CreditCase{"a_debt_never_goes_below_zero", 30, -50, false, 0, nullptr},
                      CreditCase{"a_tripled_debt_never_goes_below_zero", 30, -20, true, 0, nullptr},
                      CreditCase{"tripling_saturates", 0, kIntMax / 2, true, kIntMax, "2147483647"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MatchSettlementWithoutSaveTest, BooksNothingAndSaysWhyWhenTheSaveIsGone) {
    // This test uses no fixture, since the fixture would start an engine; it therefore brings its
    // own log sink and clears the events itself at the end.
    engine::CapturingLogSink log;
    int raised = 0;
    auto man = GameResponse::OnCalculateAward_Man.Subscribe([&](const ManGameResult&) { ++raised; });
    auto coins = GameResponse::OnUserCoinChange.Subscribe([&](int, int) { ++raised; });

    MatchSettlement::SettleManMatch(WonDefence(), true);  // no engine run: no save controller
    MatchSettlement::CreditSpecialCoin(40, false);

    EXPECT_EQ(raised, 0);
    EXPECT_TRUE(log.Contains(engine::LogSeverity::Error, "no save data"));
    GameResponse::ClearAll();
}

}  // namespace
