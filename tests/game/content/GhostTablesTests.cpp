// The ghost's strength tables, its power-ups and their drop odds hold what the ghosts
// and the grave drops read from them.

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "ShippedConfigTest.h"
#include "game/match/EnumNames.h"

namespace {

using hushvale::GhostAILevel;
using hushvale::GhostConfig;

// The ghost comes out when the HUD's countdown has run.
constexpr int kGhostOutSecond = 31;
// A generous pace for a ghost that never stops hitting.
constexpr int kBlowsPerSecond = 1;
// The longest-climb check below asks only for this many rows, so a longer table also passes.
constexpr size_t kMinLevels = 20;
constexpr int kOddsLevels = 5;
constexpr int kBuffLevels = 5;

struct Table {
    const char* name;
    const std::vector<GhostConfig>* rows;
};

class GhostTablesTest : public ShippedConfigTest {
protected:
    // Level2Man leaves the switch for the survivors' table after it, so the function returns a
    // table on each path. The pointers are followed without a check, which relies on SetUp having
    // stopped on a fatal load.
    const std::vector<GhostConfig>& Rows(GhostAILevel level) const {
        switch (level) {
            case GhostAILevel::LevelLow: return Config().ghostBattleConfig1->__GhostConfig;
            case GhostAILevel::LevelMedium: return Config().ghostBattleConfig2->__GhostConfig;
            case GhostAILevel::LevelHigh: return Config().ghostBattleConfig3->__GhostConfig;
            case GhostAILevel::Level2Man: break;
        }
        return Config().mainGhostBattleConfig->__GhostConfig;
    }
    // The entries point into the loaded configuration and copy nothing, so the list must not be
    // kept across a reload. The names are there for the failure messages.
    std::vector<Table> AllTables() const {
        return {{"baseConfig", &Config().config->__GhostConfig},
                {"ghostBattleConfig1", &Rows(GhostAILevel::LevelLow)},
                {"ghostBattleConfig2", &Rows(GhostAILevel::LevelMedium)},
                {"ghostBattleConfig3", &Rows(GhostAILevel::LevelHigh)},
                {"mainghostBattleConfig", &Rows(GhostAILevel::Level2Man)}};
    }
};

// The screens and the drop both truncate amount × 100: 0.29 would read 28%.
bool IsWholePercent(float value) {
    // Both ways of truncating must land on the nearest percent. The float nearest to 0.29 is
    // slightly below it: times 100 in float it rounds up to 29, in double it stays at 28.9999992
    // and truncates to 28, while want is 29, so the value is refused.
    const int want = static_cast<int>(std::lround(static_cast<double>(value) * 100.0));
    return static_cast<int>(value * 100.0f) == want && static_cast<int>(static_cast<double>(value) * 100.0) == want;
}

TEST_F(GhostTablesTest, EveryTableRunsTwentyLevelsOrMoreWithRisingStrength) {
    for (const Table& table : AllTables()) {
        const std::vector<GhostConfig>& rows = *table.rows;
        EXPECT_GE(rows.size(), kMinLevels) << table.name;
        for (size_t i = 0; i < rows.size(); ++i) {
            const GhostConfig& row = rows[i];
            const std::string at = std::string(table.name) + " level " + std::to_string(row.level);
            // A row's level must be its index plus one, with no gap or repeat, because other
            // checks here compare tables by index.
            EXPECT_EQ(row.level, static_cast<int>(i) + 1) << at;
            EXPECT_GT(row.attackSpeed, 0.0f) << at;
            // The first row has no row before it, so it is held against zero. Skipping the rest
            // also keeps i - 1 from wrapping round, since i is unsigned.
            if (i == 0) {
                EXPECT_GT(row.blood, 0.0f) << at;
                EXPECT_GT(row.attack, 0.0f) << at;
                continue;
            }
            EXPECT_GT(row.blood, rows[i - 1].blood) << at;
            EXPECT_GT(row.attack, rows[i - 1].attack) << at;
            // Attack speed may stand still from one level to the next, while blood and attack must
            // rise each time.
            EXPECT_GE(row.attackSpeed, rows[i - 1].attackSpeed) << at;
            EXPECT_GT(row.attck2Uplevel, 0) << at << ": a level reached with no blow";
        }
    }
}

TEST_F(GhostTablesTest, HarderTablesAreStrongerAndLevelUpSooner) {
    const GhostAILevel order[] = {GhostAILevel::LevelLow, GhostAILevel::LevelMedium, GhostAILevel::LevelHigh};
    for (int d = 1; d < 3; ++d) {
        const std::vector<GhostConfig>& easier = Rows(order[d - 1]);
        const std::vector<GhostConfig>& harder = Rows(order[d]);
        // Only levels that both tables have are compared, and equal values pass. The first round
        // sets medium against low, the second high against medium.
        for (size_t i = 0; i < std::min(easier.size(), harder.size()); ++i) {
            const std::string at = std::string(hushvale::EnumName(order[d])) + " level " + std::to_string(i + 1);
            EXPECT_GE(harder[i].blood, easier[i].blood) << at;
            EXPECT_GE(harder[i].attack, easier[i].attack) << at;
            EXPECT_LE(harder[i].attck2Uplevel, easier[i].attck2Uplevel) << at;
        }
    }
}

TEST_F(GhostTablesTest, NoStageGhostRunsOutOfRows) {
    // Against a survivor a ghost climbs its own table but reads its strength from the
    // survivors' table, so that one must be as long.
    for (const GhostAILevel level : {GhostAILevel::LevelLow, GhostAILevel::LevelMedium, GhostAILevel::LevelHigh}) {
        EXPECT_GE(Rows(GhostAILevel::Level2Man).size(), Rows(level).size()) << hushvale::EnumName(level);
    }
    for (const hushvale::Stage& stage : Config().GetStageConfig()->stageList) {
        // A stage of 180 seconds leaves 180 - 31 = 149 seconds, so 149 blows at one a second.
        const int blows = (stage.stageTimeMax - kGhostOutSecond) * kBlowsPerSecond;
        for (const hushvale::StageGhostInfo& ghost : stage.ghostInfos) {
            // The blow counts of all rows are added up, row 1 included. The sum must reach the
            // blows of the longest stage time, so the ghost is at most on its last row when time
            // is up.
            int toTop = 0;
            for (const GhostConfig& row : Rows(ghost.difficulty)) toTop += row.attck2Uplevel;
            EXPECT_GE(toTop, blows) << "stage " << stage.ID << " ghost " << ghost.charactorID;
        }
    }
}

TEST_F(GhostTablesTest, EveryPowerUpHasFiveRisingWholePercentsAndAnIconEach) {
    const auto& list = Config().ghostBufferConfig->ghostBufferConfigList;
    std::set<hushvale::GhostBufferType> seen;
    for (const auto& buff : list) {
        const std::string name(hushvale::EnumName(buff.mType));
        EXPECT_TRUE(seen.insert(buff.mType).second) << name << " twice";
        // The count is asserted, so a list of the wrong length ends the test here.
        ASSERT_EQ(buff.mValue.size(), static_cast<size_t>(kBuffLevels)) << name;
        EXPECT_EQ(buff.mWeaponSp.size(), buff.mValue.size()) << name;
        // Starting from zero makes the first value positive as well, and each later one must be
        // strictly larger.
        float before = 0.0f;
        for (const float value : buff.mValue) {
            EXPECT_GT(value, before) << name;
            EXPECT_LE(value, 1.0f) << name << ": a fraction";
            EXPECT_TRUE(IsWholePercent(value)) << name << " " << value;
            before = value;
        }
    }
    // Repeats were caught above, so equal counts mean that each member of the enum has its
    // power-up.
    EXPECT_EQ(seen.size(), hushvale::EnumEntries<hushvale::GhostBufferType>().size());
}

TEST_F(GhostTablesTest, EveryDropHasFiveOddsThatMakeAWhole) {
    const auto& list = Config().ghostBufferOddsConfig->ghostBufferConfigList;
    ASSERT_FALSE(list.empty());
    // The getter's collection is compared with the authored list: a smaller one means that entries
    // have fallen together.
    EXPECT_EQ(Config().GetAllGhostBufferOddsConfig().size(), list.size()) << "two drops at one second";
    for (const auto& drop : list) {
        const std::string at = "drop at " + std::to_string(drop.mTriggerSecond);
        EXPECT_GT(drop.mTriggerSecond, 0) << at;
        ASSERT_EQ(drop.mValue.size(), static_cast<size_t>(kOddsLevels)) << at;
        double sum = 0.0;
        int percents = 0;
        for (const float chance : drop.mValue) {
            EXPECT_GE(chance, 0.0f) << at;
            EXPECT_TRUE(IsWholePercent(chance)) << at << " " << chance;
            sum += chance;
            // Truncated percents are added as well because the sum alone is too lenient: 0.333,
            // 0.333 and 0.334 make 1.0, yet they give 33 + 33 + 33 = 99 and fail below. 0.5, 0.3
            // and 0.2 give exactly 100.
            percents += static_cast<int>(chance * 100.0f);
        }
        EXPECT_NEAR(sum, 1.0, 1e-4) << at;
        // The drop draws from whole percentages; a missing one is a level never drawn.
        EXPECT_EQ(percents, 100) << at;
    }
}

}  // namespace
