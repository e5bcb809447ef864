/*
 * Checks the arithmetic that turns a match record into rewards, experience and life-story
 * counters, for survivors and for ghosts. The calculator's functions are static and work on the
 * record passed in, so the tests build plain records and need no engine. Small helpers fill in the
 * fields a case is about, and tables of named cases feed the parameterised tests. In these figures
 * experience starts from 100, adds amounts scaled by what the level costs, and is halved on a
 * loss.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <ostream>
#include <vector>

#include "game/match/MatchResultCalculator.h"

namespace {

using hushvale::GhostGameResult;
using hushvale::GhostMatchRecord;
using hushvale::ManGameResult;
using hushvale::ManMatchRecord;
using hushvale::MatchResultCalculator;
using hushvale::StoryType;
using Story = MatchResultCalculator::StoryIncrement;

ManMatchRecord WithPlayerRoom(int32_t ghostHurt, float doorHurt, std::vector<int32_t> aiRooms = {}) {
    ManMatchRecord record;
    record.playerRoom = ManMatchRecord::HeldRoom{ghostHurt, doorHurt};
    record.aiRoomGhostHurtRecords = std::move(aiRooms);
    return record;
}

// Level 0, nobody hurt a ghost, 2400 coins, 8 props bought, 44444 door damage taken.
ManMatchRecord QuietDefence() {
    ManMatchRecord record = WithPlayerRoom(0, 44444.0f, {0, 0, 0});
    record.totalCoin = 2400;
    record.totalBuild = 8;
    return record;
}

TEST(ManResultTest, AQuietWonDefenceTakesTheWholeShareAndHalfTheLevel) {
    const ManMatchRecord record = QuietDefence();
    // With no ghost damage on either side the player gets the whole share, hence 40 coins and the
    // MVP mark.
    EXPECT_EQ(MatchResultCalculator::ManResult(record, true),
              (ManGameResult{
                  .coin = 2400, .outputDamage = 0, .takeDamage = 44444, .earnSpecial = 40, .isMvp = true}));
    // Level 0 costs 200. The coins add 0.15 × 200 × (2400 / 4800) / 5 = 3, and the builds and door
    // damage the other 6, on top of the base 100.
    EXPECT_EQ(MatchResultCalculator::ManExperience(record, 0, true), 109);
}

TEST(ManResultTest, TheSameDefenceLostPaysTheConsolationAndHalfTheExperience) {
    const ManMatchRecord record = QuietDefence();
    EXPECT_EQ(MatchResultCalculator::ManResult(record, false).earnSpecial, 10);
    // 109 / 2 = 54.5, cut to 54: the whole sum is halved, base included.
    EXPECT_EQ(MatchResultCalculator::ManExperience(record, 0, false), 54);
}

// One split of the ghost damage between the player and the AI rooms. A win pays 10 + 30 × share,
// where the share is the player's damage over the AI rooms' sum, at most 1. Matching that sum is
// enough for MVP.
struct ShareCase {
    // Becomes part of the test's name, so it must be unique and made of letters, digits and
    // underscores.
    const char* name;
    std::optional<int32_t> playerHurt;  // none: the player held no room
    std::vector<int32_t> aiRooms;
    int32_t earnSpecial;
    bool isMvp;
};
void PrintTo(const ShareCase& value, std::ostream* out) {
    *out << value.name;
}

class DamageShareTest : public ::testing::TestWithParam<ShareCase> {};

TEST_P(DamageShareTest, PaysTheShareOfTheGhostDamageOnAWin) {
    const ShareCase& c = GetParam();
    ManMatchRecord record;
    if (c.playerHurt) record.playerRoom = ManMatchRecord::HeldRoom{*c.playerHurt, 0.0f};
    record.aiRoomGhostHurtRecords = c.aiRooms;
    const ManGameResult won = MatchResultCalculator::ManResult(record, true);
    EXPECT_EQ(won.earnSpecial, c.earnSpecial);
    EXPECT_EQ(won.isMvp, c.isMvp);
    EXPECT_EQ(won.outputDamage, c.playerHurt.value_or(0));
    EXPECT_EQ(MatchResultCalculator::ManResult(record, false).earnSpecial, 10)
        << "a loss pays 10 whatever the share";
    // MVP follows the damage alone, so a loss does not take it away.
    EXPECT_EQ(MatchResultCalculator::ManResult(record, false).isMvp, c.isMvp);
}

// The player is measured against the AI rooms only, not against the total: 300 against 400 + 500
// is 300 / 900, so 10 + 10 = 20, and 500 against 1000 gives 10 + 15 = 25. An AI sum of 0 counts as
// the whole share, which avoids a division by zero.
INSTANTIATE_TEST_SUITE_P(Shares, DamageShareTest,
                         ::testing::Values(
                             // 0.333… × 30 is exactly 10 in single precision.
                             ShareCase{"a_third", 300, {400, 500}, 20, false},
                             ShareCase{"nobody_hurt_a_ghost", 0, {0, 0}, 40, true},
                             ShareCase{"no_room_and_no_ai_damage", std::nullopt, {}, 40, true},
                             ShareCase{"no_room_while_the_ai_fought", std::nullopt, {250}, 10, false},
                             ShareCase{"only_the_player_hurt", 500, {0, 0, 0}, 40, true},
                             ShareCase{"more_than_all_ai_rooms", 900, {300}, 40, true},
                             ShareCase{"exactly_as_much_is_mvp", 600, {200, 400}, 40, true},
                             ShareCase{"half", 500, {1000}, 25, false},
                             // Six AI rooms at the int limit: the sum must not wrap into a negative.
                             ShareCase{"ai_sum_past_the_int_range", 1,
                                       std::vector<int32_t>(6, std::numeric_limits<int32_t>::max()), 10,
                                       false}),
                         [](const auto& info) { return std::string(info.param.name); });

struct ExperienceCase {
    const char* name;
    int32_t level;
    ManMatchRecord record;
    bool success;
    int32_t experience;
};
void PrintTo(const ExperienceCase& value, std::ostream* out) {
    *out << value.name;
}

ManMatchRecord Coins(int32_t coins) {
    ManMatchRecord record;
    record.totalCoin = coins;
    return record;
}
ManMatchRecord KilledAGhost() {
    ManMatchRecord record;
    record.isKillGhost = true;
    return record;
}
// Ghost damage, door damage, coins and builds are all above their caps. Each then gives 0.15 × 200
// / 5 = 6 at level 0, so 24 in all.
ManMatchRecord EverythingPastItsCap() {
    ManMatchRecord record = WithPlayerRoom(1'000'000, 1.0e7f, {5});
    record.totalCoin = 100'000;
    record.totalBuild = 40;
    return record;
}
// 4800 coins fill the coin share, worth 6 at level 0, so a result of 106 shows that the -3 builds
// take nothing off.
ManMatchRecord RemovedMoreThanBuilt() {
    ManMatchRecord record = Coins(4800);
    record.totalBuild = -3;
    return record;
}

class ManExperienceTest : public ::testing::TestWithParam<ExperienceCase> {};

TEST_P(ManExperienceTest, FollowsTheLevelAndThePerformance) {
    const ExperienceCase& c = GetParam();
    EXPECT_EQ(MatchResultCalculator::ManExperience(c.record, c.level, c.success), c.experience);
}

// A kill adds 0.35 of the level's cost: 0.35 × 200 = 70 at level 0, giving 170, or 85 when lost.
// The base does not grow with the level: level 6 gives 100 + 490.
INSTANTIATE_TEST_SUITE_P(
    Experience, ManExperienceTest,
    ::testing::Values(ExperienceCase{"nothing_done", 0, ManMatchRecord{}, true, 100},
                      ExperienceCase{"nothing_done_lost", 0, ManMatchRecord{}, false, 50},
                      // 0.8 of 0.15 × 200, however far past the caps the figures go.
                      ExperienceCase{"every_share_capped", 0, EverythingPastItsCap(), true, 124},
                      ExperienceCase{"a_negative_build_count_adds_nothing", 0, RemovedMoreThanBuilt(), true,
                                     106},
                      // 0.15 × 1000 × (1760 / 4800) / 5 is 11 in single precision (10.99… in double).
                      ExperienceCase{"single_precision_products", 4, Coins(1760), true, 111},
                      ExperienceCase{"kill_bonus", 0, KilledAGhost(), true, 170},
                      ExperienceCase{"kill_bonus_lost_halves_it_all", 0, KilledAGhost(), false, 85},
                      // 0.35 × 1400 is 490 in single precision (489.99… in double).
                      ExperienceCase{"kill_bonus_single_precision", 6, KilledAGhost(), true, 590}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ManResultTest, ADoorDamagePastTheIntRangeSaturatesInsteadOfWrapping) {
    const ManMatchRecord huge = WithPlayerRoom(0, 1.0e12f);
    EXPECT_EQ(MatchResultCalculator::ManResult(huge, true).takeDamage, std::numeric_limits<int32_t>::max());
    // Converting NaN or an out-of-range float to an int is undefined in C++, so such values have
    // to be caught before the cast. NaN becomes 0 damage and adds nothing to the base 100.
    const ManMatchRecord broken = WithPlayerRoom(0, std::nanf(""));
    EXPECT_EQ(MatchResultCalculator::ManResult(broken, true).takeDamage, 0);
    EXPECT_EQ(MatchResultCalculator::ManExperience(broken, 0, true), 100) << "NaN is no share";
    EXPECT_EQ(MatchResultCalculator::ManResult(WithPlayerRoom(0, 99.9f), true).takeDamage, 99)
        << "toward zero";
}

TEST(ManLifeStoryTest, AWinCountsTheWinTheMatchTheDamageAndTheWholeSeconds) {
    ManMatchRecord record = WithPlayerRoom(350, 0.0f, {900});
    record.elapsedSeconds = 125.9f;
    // Vectors are compared element by element, so the order of the entries is part of the result.
    // 125.9 s is cut to 125, and only the player's own 350 damage counts, not the AI room's 900.
    EXPECT_EQ(MatchResultCalculator::ManLifeStory(record, true),
              (std::vector<Story>{{StoryType::获胜总数, 1},
                                  {StoryType::游玩局数总数, 1},
                                  {StoryType::伤害总数, 350},
                                  {StoryType::游玩时间总数, 125}}));
}

TEST(ManLifeStoryTest, ALossCountsNoWinAndABackwardClockNoTime) {
    ManMatchRecord record;
    record.elapsedSeconds = -3.0f;
    // A negative time leaves its entry out, while damage of 0 is still listed. A time of exactly 0
    // is listed too, as the last entry.
    EXPECT_EQ(MatchResultCalculator::ManLifeStory(record, false),
              (std::vector<Story>{{StoryType::游玩局数总数, 1}, {StoryType::伤害总数, 0}}));
    record.elapsedSeconds = 0.0f;
    EXPECT_EQ(MatchResultCalculator::ManLifeStory(record, false).back(), (Story{StoryType::游玩时间总数, 0}));
}

TEST(GhostResultTest, CopiesTheGhostsFiguresTowardZeroAndPaysByTheOutcome) {
    GhostMatchRecord record;
    record.killNumber = 4;
    record.attack_damageTotal = 1234.9f;
    record.hurt_damageTotal = 99.99f;
    EXPECT_EQ(
        MatchResultCalculator::GhostResult(record, true),
        (GhostGameResult{
            .killNumber = 4, .outputDamage = 1234, .takeDamage = 99, .earnSpecial = 40, .isMvp = true}));
    // Unlike a survivor's, a ghost's MVP mark follows the outcome: the same figures give it on a
    // win and not on a loss.
    EXPECT_EQ(
        MatchResultCalculator::GhostResult(record, false),
        (GhostGameResult{
            .killNumber = 4, .outputDamage = 1234, .takeDamage = 99, .earnSpecial = 10, .isMvp = false}));
}

// Takes the attack figure before the hurt figure; both are floats, so swapped arguments would
// still compile.
GhostMatchRecord GhostMatch(float seconds, float attack, float hurt, int32_t kills) {
    GhostMatchRecord record;
    record.elapsedSeconds = seconds;
    record.attack_damageTotal = attack;
    record.hurt_damageTotal = hurt;
    record.killNumber = kills;
    return record;
}

struct GhostExperienceCase {
    const char* name;
    int32_t level;
    GhostMatchRecord record;
    bool success;
    int32_t experience;
};
void PrintTo(const GhostExperienceCase& value, std::ostream* out) {
    *out << value.name;
}

class GhostExperienceTest : public ::testing::TestWithParam<GhostExperienceCase> {};

TEST_P(GhostExperienceTest, FollowsTheLevelTheTimeTheDamageAndTheKills) {
    const GhostExperienceCase& c = GetParam();
    EXPECT_EQ(MatchResultCalculator::GhostExperience(c.record, c.level, c.success), c.experience);
}

// The time and the two damage figures add at most 0.15 × 200 / 3 = 10 each at level 0, so 130 with
// all three full. The time share is full at 300 s, so 150 s gives 5, and 44444 attack damage gives
// the other 5 of the 110. Kills come on top. In the last case 121 / 2 = 60.5 is cut to 60.
INSTANTIATE_TEST_SUITE_P(
    Experience, GhostExperienceTest,
    ::testing::Values(
        GhostExperienceCase{"half_time_half_damage", 0, GhostMatch(150.0f, 44444.0f, 0.0f, 0), true, 110},
        GhostExperienceCase{"every_share_capped", 0, GhostMatch(9000.0f, 1.0e6f, 1.0e6f, 0), true, 130},
        GhostExperienceCase{"a_backward_clock_is_no_share", 0, GhostMatch(-60.0f, 0.0f, 0.0f, 0), true, 100},
        // k × B × 0.06 = 3 × 600 × 0.06.
        GhostExperienceCase{"kills", 2, GhostMatch(0.0f, 0.0f, 0.0f, 3), true, 208},
        GhostExperienceCase{"kills_lost", 2, GhostMatch(0.0f, 0.0f, 0.0f, 3), false, 104},
        // 0.15 × 600 × 0.7 / 3 is 21 in single precision (20.99… in double).
        GhostExperienceCase{"single_precision_products", 2, GhostMatch(210.0f, 0.0f, 0.0f, 0), true, 121},
        GhostExperienceCase{"lost_rounds_toward_zero", 2, GhostMatch(210.0f, 0.0f, 0.0f, 0), false, 60}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(GhostResultTest, DamageAndKillsPastTheIntRangeSaturate) {
    const GhostMatchRecord absurd = GhostMatch(60.0f, 1.0e20f, -1.0e20f, std::numeric_limits<int32_t>::max());
    const GhostGameResult result = MatchResultCalculator::GhostResult(absurd, true);
    EXPECT_EQ(result.outputDamage, std::numeric_limits<int32_t>::max());
    EXPECT_EQ(result.takeDamage, std::numeric_limits<int32_t>::min());
    // Kills add experience without a cap, so the greatest int times 200 × 0.06 goes far past the
    // range and the sum stops at the limit.
    EXPECT_EQ(MatchResultCalculator::GhostExperience(absurd, 0, true), std::numeric_limits<int32_t>::max());
}

// The cost is 200 × (level + 1), so level 6 costs 200 × 7 = 1400.
TEST(ExperienceToCompleteLevelTest, IsTwoHundredPerLevelStep) {
    EXPECT_EQ(MatchResultCalculator::ExperienceToCompleteLevel(0), 200);
    EXPECT_EQ(MatchResultCalculator::ExperienceToCompleteLevel(1), 400);
    EXPECT_EQ(MatchResultCalculator::ExperienceToCompleteLevel(6), 1400);
}

}  // namespace
