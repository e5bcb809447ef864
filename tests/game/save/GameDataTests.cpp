/*
 * Checks the rules a GameData record keeps about itself: the level curve, repair of stored values,
 * coins, versions, lifetime counters, prop counts and unlocks. The table-driven tests on records
 * build a fresh one for each case, set its public members directly, call one method and compare
 * the members afterwards. Setting members directly matters because stored data can hold values the
 * methods would not produce. Where unreadable input should be logged, a CapturingLogSink lives
 * during the call.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <string>

#include "engine/core/Log.h"
#include "game/data/GameData.h"
#include "game/match/EnumNames.h"

namespace {

using hushvale::GameData;
using hushvale::StoryType;

constexpr int32_t kInt32Max = std::numeric_limits<int32_t>::max();

// totalAfter differs from totalExperience only in the rows with a negative total, which
// CalculateExp raises to 0.
struct LevelCase {
    int32_t totalExperience;
    int32_t level;
    int32_t currentLevelExperience;
    int32_t totalAfter;
};

// Each level costs 200 more than the one before, which puts the thresholds at 200, 600, 1200 and
// 2000. Rows sit on both sides of the first three: 599 is level 1 with 599 - 200 = 399 left over,
// and 600 is level 2 with 0.
TEST(GameDataLevelCurve, LevelFromTotalExperience) {
    const LevelCase cases[] = {
        {0, 0, 0, 0},       {199, 0, 199, 199}, {200, 1, 0, 200},   {599, 1, 399, 599},
        {600, 2, 0, 600},   {1199, 2, 599, 1199}, {1200, 3, 0, 1200}, {2000, 4, 0, 2000},
        {-1, 0, 0, 0},      {-500, 0, 0, 0},
    };
    for (const LevelCase& c : cases) {
        SCOPED_TRACE(c.totalExperience);
        GameData data;
        data.TotalExperience = c.totalExperience;
        data.CurrentLevelExperience = 123;  // stale values must not survive
        data.Level = 9;
        data.CalculateExp();
        EXPECT_EQ(data.Level, c.level);
        EXPECT_EQ(data.CurrentLevelExperience, c.currentLevelExperience);
        EXPECT_EQ(data.TotalExperience, c.totalAfter);
    }
}

TEST(GameDataLevelCurve, AddExpAccumulatesAndNeverWraps) {
    GameData data;
    data.AddExp(150);
    data.AddExp(450);
    EXPECT_EQ(data.TotalExperience, 600);
    EXPECT_EQ(data.Level, 2);

    // 600 - 1000 would leave -400, so the total is raised to 0 and the level follows it down.
    data.AddExp(-1000);
    EXPECT_EQ(data.TotalExperience, 0) << "a negative total is repaired to 0";
    EXPECT_EQ(data.Level, 0);

    // The second call would pass the 32-bit range and has to stop at the largest value, which lies
    // at level 4633 on this curve. The bound 200 * Level + 200 is the cost of the next level; a
    // leftover that reached it would mean a level was missed.
    data.AddExp(kInt32Max);
    data.AddExp(kInt32Max);
    EXPECT_EQ(data.TotalExperience, kInt32Max) << "saturates instead of wrapping to a negative total";
    EXPECT_GT(data.Level, 4000);
    EXPECT_LT(data.CurrentLevelExperience, 200 * data.Level + 200);
}

TEST(GameDataRepair, DataFixedRepairsWhatStoredDataMayHold) {
    GameData data;
    data.TotalExperience = -20;
    data.Level = 5;
    data.CurrentLevelExperience = 70;
    data.SpecialCoin = -5;
    data.GhostCoin = -1;
    data.stage = 0;
    data.DataFixed();
    EXPECT_EQ(data.TotalExperience, 0);
    EXPECT_EQ(data.Level, 0);
    EXPECT_EQ(data.CurrentLevelExperience, 0);
    EXPECT_EQ(data.SpecialCoin, 0);
    EXPECT_EQ(data.GhostCoin, 0);
    EXPECT_EQ(data.stage, 1);

    // Values already in range must come through unchanged, while the level fields are recomputed
    // from the total: 650 is 50 past the level 2 threshold of 600.
    GameData healthy;
    healthy.TotalExperience = 650;
    healthy.SpecialCoin = 40;
    healthy.GhostCoin = 3;
    healthy.stage = 7;
    healthy.DataFixed();
    EXPECT_EQ(healthy.Level, 2);
    EXPECT_EQ(healthy.CurrentLevelExperience, 50);
    EXPECT_EQ(healthy.SpecialCoin, 40);
    EXPECT_EQ(healthy.GhostCoin, 3);
    EXPECT_EQ(healthy.stage, 7);
}

struct CoinCase {
    int32_t start;
    int add;
    int32_t coins;
    std::optional<std::string> earnedRecord;  // Brumble币总数, nothing when untouched
};

// Spending more than is held stops at 0, and a gain stops at the 32-bit maximum. Only a positive
// amount reaches the lifetime counter, and it is counted as requested: the last row gains one coin
// before hitting the limit, yet records 5.
TEST(GameDataCoins, AddSpecilCoin) {
    const CoinCase cases[] = {
        {30, -50, 0, std::nullopt},
        {30, -10, 20, std::nullopt},
        {30, 20, 50, "20"},
        {0, 0, 0, std::nullopt},
        {kInt32Max - 1, 5, kInt32Max, "5"},
    };
    for (const CoinCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.start) + " + " + std::to_string(c.add));
        GameData data;
        data.SpecialCoin = c.start;
        data.AddSpecilCoin(c.add);
        EXPECT_EQ(data.SpecialCoin, c.coins);
        // find leaves the map as it is; operator[] would insert the key and hide that no counter
        // was created.
        const auto record = data.lifeStoryRecord.find("Brumble币总数");
        if (c.earnedRecord) {
            ASSERT_NE(record, data.lifeStoryRecord.end());
            EXPECT_EQ(record->second, *c.earnedRecord);
        } else {
            EXPECT_EQ(record, data.lifeStoryRecord.end());
        }
    }
}

struct VersionCase {
    const char* newVersion;
    const char* oldVersion;
    bool greater;
};

// The accepted versions have two to four parts, and missing ones count as 0, so 1.0 equals 1.0.0.
// If either side does not parse the answer is false, so false alone does not prove that the new
// version is older or equal. A loose reading of "1.0." would beat 0.1, so such rows fail if
// parsing ever becomes more lenient.
TEST(GameDataVersion, CompareVersion) {
    const VersionCase cases[] = {
        {"1.0.1", "1.0.0", true},
        {"1.0.0", "1.0.1", false},
        {"1.0.0", "1.0.0", false},
        {"1.10", "1.9", true},  // numbers, not texts
        {"2.0", "1.99.99.99", true},
        {"1.0.0.1", "1.0.0", true},
        {"1.0.0", "1.0", false},  // a missing part is 0
        {"1.0", "1.0.0", false},
        {"0.1.0", "0.0.9", true},
        {"", "1.0", false},
        {"1.0", "", false},
        {"1.0", "0", false},  // one part does not parse
        {"0", "1.0", false},
        {"1.a", "1.0", false},
        {"1..0", "0.1", false},
        {"1.0.", "0.1", false},
        {"1.0.0.0.0", "0.1", false},
        {"-1.0", "0.1", false},
        {"+1.0", "0.1", false},
        {" 1.0", "0.1", false},
        {"99999999999.0", "0.1", false},
    };
    engine::CapturingLogSink log;
    for (const VersionCase& c : cases) {
        SCOPED_TRACE(std::string(c.newVersion) + " vs " + c.oldVersion);
        EXPECT_EQ(GameData::CompareVersion(c.newVersion, c.oldVersion), c.greater);
    }
    EXPECT_TRUE(log.Contains(engine::LogSeverity::Warning, "version does not parse: \"0\""));
    EXPECT_TRUE(log.Contains("\"1.a\""));
}

TEST(GameDataVersion, ProcessVersionAgainstTheRunningVersion) {
    // The upgrade case below can succeed only if the running version parses and is above 0.0.0.
    ASSERT_TRUE(GameData::CompareVersion(GameData::RunningVersion(), "0.0.0")) << GameData::RunningVersion();

    GameData sameVersion;
    sameVersion.firstVersion = GameData::RunningVersion();
    sameVersion.ProcessVersion();
    EXPECT_FALSE(sameVersion.isUpgradeVersion);

    GameData older;
    older.firstVersion = "0.0.0";
    older.ProcessVersion();
    EXPECT_TRUE(older.isUpgradeVersion);

    GameData newer;  // a downgrade is no upgrade
    newer.firstVersion = "999.0";
    newer.isUpgradeVersion = true;
    newer.ProcessVersion();
    EXPECT_FALSE(newer.isUpgradeVersion);

    engine::CapturingLogSink log;
    // A record without a first version is given "0". That is a single part, which does not parse,
    // so the comparison is false and an unknown origin does not count as an upgrade.
    GameData unknown;
    unknown.ProcessVersion();
    EXPECT_EQ(unknown.firstVersion, "0");
    EXPECT_FALSE(unknown.isUpgradeVersion);
}

struct StoryCase {
    StoryType key;
    std::optional<std::string> stored;
    int add;
    std::string expected;
};

// Counters are decimal texts held between 0 and an upper limit. 伤害总数 has the 64-bit range, so
// 2147483647 twice gives 4294967294, while 获胜总数 stops at 2147483647. A stored negative is raised
// as well: -40 + 10 is -30, which becomes 0.
TEST(GameDataLifeStory, AddLifeStoryRecordKeepsDecimalTextsInRange) {
    const StoryCase cases[] = {
        {StoryType::获胜总数, std::nullopt, 1, "1"},
        {StoryType::获胜总数, "2", 1, "3"},
        {StoryType::获胜总数, "3", -5, "0"},
        {StoryType::获胜总数, "2147483640", 100, "2147483647"},  // clamped, not wrapped to 0
        {StoryType::伤害总数, "2147483647", 2147483647, "4294967294"},
        {StoryType::伤害总数, "9223372036854775800", 100, "9223372036854775807"},
        {StoryType::伤害总数, "-40", 10, "0"},
        {StoryType::游玩时间总数, "60", 5, "65"},
    };
    for (const StoryCase& c : cases) {
        SCOPED_TRACE(c.expected);
        GameData data;
        const std::string name(hushvale::EnumName(c.key));
        if (c.stored) data.lifeStoryRecord[name] = *c.stored;
        data.AddLifeStoryRecord(c.key, c.add);
        EXPECT_EQ(data.lifeStoryRecord[name], c.expected);
    }
}

TEST(GameDataLifeStory, DamageGrowsPastThirtyTwoBits) {
    GameData data;
    for (int hit = 0; hit < 3; ++hit) data.AddLifeStoryRecord(StoryType::伤害总数, kInt32Max);
    EXPECT_EQ(data.GetLifeStoryRecord(StoryType::伤害总数), "6442450941");
}

// A text that is no whole number within the counter's own range cannot be added to. It stays as
// stored, so nothing is lost by overwriting, and the warning carries the counter's name and the
// amount that was not added.
TEST(GameDataLifeStory, UnreadableCounterIsLoggedAndLeftAlone) {
    const std::pair<StoryType, std::string> cases[] = {
        {StoryType::获胜总数, "lots"},
        {StoryType::获胜总数, "99999999999"},  // a 64-bit number in a 32-bit counter
        {StoryType::伤害总数, "1e5"},
        {StoryType::杀鬼总数, ""},
    };
    for (const auto& [key, stored] : cases) {
        SCOPED_TRACE(stored);
        engine::CapturingLogSink log;
        GameData data;
        const std::string name(hushvale::EnumName(key));
        data.lifeStoryRecord[name] = stored;
        data.AddLifeStoryRecord(key, 7);
        EXPECT_EQ(data.lifeStoryRecord[name], stored);
        EXPECT_TRUE(log.Contains(engine::LogSeverity::Warning, "无法存储生涯数据 " + name + ":7"));
    }
}

// The play time is shown as hours, minutes and seconds if it is present and readable, so 65
// becomes 00:01:05. The win count comes back as its stored text.
TEST(GameDataLifeStory, GetLifeStoryRecord) {
    GameData data;
    EXPECT_EQ(data.GetLifeStoryRecord(StoryType::获胜总数), "0");
    EXPECT_EQ(data.GetLifeStoryRecord(StoryType::游玩时间总数), "0") << "absent: plain 0";
    data.lifeStoryRecord["游玩时间总数"] = "65";
    data.lifeStoryRecord["获胜总数"] = "3";
    EXPECT_EQ(data.GetLifeStoryRecord(StoryType::游玩时间总数), "00:01:05");
    EXPECT_EQ(data.GetLifeStoryRecord(StoryType::获胜总数), "3");
    data.lifeStoryRecord["游玩时间总数"] = "soon";
    EXPECT_EQ(data.GetLifeStoryRecord(StoryType::游玩时间总数), "soon") << "an unparseable time is shown as stored";
}

// Hours do not wrap at 24 and take at least two digits: 90000 / 3600 gives 25:00:00, and 360000
// widens to 100:00:00. Negative seconds count as 0.
TEST(GameDataLifeStory, SecToHms) {
    const std::pair<int, const char*> cases[] = {
        {0, "00:00:00"},     {7, "00:00:07"},     {65, "00:01:05"},       {3600, "01:00:00"},
        {86399, "23:59:59"}, {90000, "25:00:00"}, {360000, "100:00:00"}, {-3, "00:00:00"},
    };
    for (const auto& [seconds, text] : cases) EXPECT_EQ(GameData::sec_to_hms(seconds), text) << seconds;
}

TEST(GameDataOwnedProps, CountsNeverGoBelowZero) {
    GameData data;
    EXPECT_EQ(data.GetTochonologyNumber("瞭望台"), 0);
    data.RemoveTeconologyNumber("瞭望台");
    EXPECT_TRUE(data.ownTechonology.empty()) << "removing an absent prop adds nothing";
    data.AddTeconologyNumber("瞭望台");
    data.AddTeconologyNumber("瞭望台");
    data.AddTeconologyNumber("冰箱");
    EXPECT_EQ(data.GetTochonologyNumber("瞭望台"), 2);
    data.RemoveTeconologyNumber("瞭望台");
    data.RemoveTeconologyNumber("瞭望台");
    data.RemoveTeconologyNumber("瞭望台");
    EXPECT_EQ(data.GetTochonologyNumber("瞭望台"), 0);
    EXPECT_EQ(data.GetTochonologyNumber("冰箱"), 1);
}

// Both lists drop repeats and keep the order of first insertion, which is why 3 stays ahead of 1.
TEST(GameDataRecords, OneTimeEventsAndTutorialAwardsAreKeptOnce) {
    GameData data;
    data.AddOneTimeEvent("first_play");
    data.AddOneTimeEvent("first_play");
    data.AddOneTimeEvent("one_minute");
    EXPECT_EQ(data.oneTimeEvent, (std::vector<std::string>{"first_play", "one_minute"}));
    EXPECT_TRUE(data.IsContainOneTimeEvent("one_minute"));
    EXPECT_FALSE(data.IsContainOneTimeEvent("never"));

    data.SetTutorialAwardRecord(3);
    data.SetTutorialAwardRecord(1);
    data.SetTutorialAwardRecord(3);
    EXPECT_EQ(data.tutorialAwardRecord, (std::vector<int32_t>{3, 1}));
    EXPECT_TRUE(data.IsTutorialAwardGot(1));
    EXPECT_FALSE(data.IsTutorialAwardGot(2));
}

// SetUnLockPet(3) writes the key "3" into unlockGhost. A pet and a ghost with the same number
// therefore cannot be told apart, and a single pet is enough to make IsNoneUnLockGhost false.
TEST(GameDataUnlocks, PetsShareTheGhostMap) {
    GameData data;
    EXPECT_TRUE(data.IsNoneUnLockGhost());
    data.SetUnLockPet(3);
    EXPECT_TRUE(data.IsPetUnLock(3));
    EXPECT_TRUE(data.IsGhostUnLock("3"));
    EXPECT_FALSE(data.IsNoneUnLockGhost());
    EXPECT_TRUE(data.unlockPet.empty());

    data.SetUnLockGhost("5");
    EXPECT_TRUE(data.IsPetUnLock(5)) << "the same key space both ways";
    EXPECT_FALSE(data.IsPetUnLock(4));
}

// Unlocking adds a key only if it is missing, and the queries look for the key without reading its
// value. The false set by hand shows both: the second unlock does not turn it back to true, yet
// "7" still counts as unlocked.
TEST(GameDataUnlocks, UnlocksAreAddedOnceAndNeverRemoved) {
    GameData data;
    EXPECT_TRUE(data.IsNoneUnLockCharactor());
    data.SetUnLockCharactor("7");
    data.unlockCharactors["7"] = false;  // a stored value is left as it is
    data.SetUnLockCharactor("7");
    EXPECT_FALSE(data.unlockCharactors["7"]);
    EXPECT_TRUE(data.IsCharactorUnLock("7")) << "an unlock is the key, whatever its value";
    EXPECT_FALSE(data.IsCharactorUnLock("70"));
    EXPECT_FALSE(data.IsNoneUnLockCharactor());
    EXPECT_FALSE(data.IsGhostUnLock("7")) << "looks and ghosts are separate maps";
}

}  // namespace
