/*
 * Computes the result, experience and life-story counts of a finished match from its record, for
 * the survivor and the ghost side. Experience has one shape on both: performance figures become
 * shares clamped to 0..1, their sum scales a part of the level's full experience, a base amount
 * and a kill bonus are added, and a lost match halves the total. The helpers saturate when a wide
 * or floating value goes back to int32_t. Nothing is stored between calls.
 */
#include "game/match/MatchResultCalculator.h"

#include <algorithm>
#include <limits>
#include <numeric>

namespace hushvale {
namespace {

constexpr int32_t kExpPerLevel = 200;
constexpr int32_t kBaseExperience = 100;
constexpr float kPerformanceExpFactor = 0.15f;  // of the experience that completes the level
constexpr float kManPerformanceDivisor = 5.0f;  // four shares over five: at most 0.8 of the factor
constexpr float kGhostPerformanceDivisor = 3.0f;
// Used by ManExperience when the player's room killed a ghost; at level 1 it adds 0.35 * 400 =
// 140.
constexpr float kGhostKillBonusFactor = 0.35f;
constexpr double kManKillBonusFactor = 0.06;  // per survivor the player's ghost killed

constexpr float kDamageForFullShare = 88888.0f;
constexpr float kCoinsForFullShare = 4800.0f;
constexpr float kBuildsForFullShare = 16.0f;
constexpr float kSecondsForFullShare = 300.0f;

constexpr int32_t kSpecialCoinWhenLost = 10;
constexpr int32_t kGhostSpecialCoinWhenWon = 40;
constexpr int32_t kMinDamageShareCoin = 10;
constexpr float kDamageShareCoinRange = 30.0f;
// Nobody else hurt a ghost: the whole share goes to the player.
constexpr int32_t kUncontestedShareCoin = kMinDamageShareCoin + static_cast<int32_t>(kDamageShareCoinRange);

int32_t ClampToInt32(int64_t value) {
    return static_cast<int32_t>(
        std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

// Toward zero, saturating: a damage total past the int range (or NaN) never makes the
// conversion undefined.
template <class Floating>
int32_t Truncate(Floating value) {
    constexpr auto kMin = static_cast<Floating>(std::numeric_limits<int32_t>::min());
    constexpr auto kMax = static_cast<Floating>(std::numeric_limits<int32_t>::max());
    // NaN fails both range tests below and would reach the cast, so it needs a test of its own.
    if (!(value == value)) return 0;
    if (value <= kMin) return std::numeric_limits<int32_t>::min();
    // As a float the int maximum rounds up to 2147483648, which no longer fits int32_t, so an
    // equal value must saturate too.
    if (value >= kMax) return std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(value);
}

// NaN counts as nothing.
float Clamp01(float value) {
    return value > 0.0f ? std::min(value, 1.0f) : 0.0f;
}

int32_t HalvedWhenLost(int64_t experience, bool success) {
    return ClampToInt32(success ? experience : experience / 2);
}

int64_t AiRoomsGhostHurt(const ManMatchRecord& record) {
    // The int64_t start value makes the running sum 64-bit; a plain 0 would add up in int and
    // could overflow.
    return std::accumulate(record.aiRoomGhostHurtRecords.begin(), record.aiRoomGhostHurtRecords.end(),
                           int64_t{0});
}

int32_t PlayerRoomGhostHurt(const ManMatchRecord& record) {
    return record.playerRoom ? record.playerRoom->totalGhostHurtRecord : 0;
}

float PlayerDoorHurt(const ManMatchRecord& record) {
    return record.playerRoom ? record.playerRoom->totalDoorHurtRecord : 0.0f;
}

int32_t DamageShareCoin(int32_t playerHurt, int64_t aiHurt) {
    // Also avoids a division by zero, so 0 against 0 pays 40. Otherwise 500 against 1000 is a
    // share of 0.5 and pays 15 + 10 = 25; the payout stays within 10..40.
    if (aiHurt == 0) return kUncontestedShareCoin;
    const float share = Clamp01(static_cast<float>(playerHurt) / static_cast<float>(aiHurt));
    return Truncate(share * kDamageShareCoinRange) + kMinDamageShareCoin;
}

}  // namespace

int32_t MatchResultCalculator::ExperienceToCompleteLevel(int32_t level) {
    // Level 1 needs 200 * 1 + 200 = 400; the 64-bit product keeps a huge level from overflowing
    // before the clamp.
    return ClampToInt32(int64_t{kExpPerLevel} * level + kExpPerLevel);
}

ManGameResult MatchResultCalculator::ManResult(const ManMatchRecord& record, bool success) {
    const int32_t playerHurt = PlayerRoomGhostHurt(record);
    const int64_t aiHurt = AiRoomsGhostHurt(record);
    // isMvp does not look at success, and a tie counts, so 0 against 0 is true even in a lost
    // match.
    return ManGameResult{
        .coin = record.totalCoin,
        .outputDamage = playerHurt,
        .takeDamage = Truncate(PlayerDoorHurt(record)),
        .earnSpecial = success ? DamageShareCoin(playerHurt, aiHurt) : kSpecialCoinWhenLost,
        .isMvp = playerHurt >= aiHurt,
    };
}

int32_t MatchResultCalculator::ManExperience(const ManMatchRecord& record, int32_t level, bool success) {
    const float toComplete = static_cast<float>(ExperienceToCompleteLevel(level));
    // Each share is capped by itself, so one huge figure cannot make up for the others, and a
    // negative totalBuild counts as 0.
    const float shares = Clamp01(PlayerDoorHurt(record) / kDamageForFullShare) +
                         Clamp01(static_cast<float>(PlayerRoomGhostHurt(record)) / kDamageForFullShare) +
                         Clamp01(static_cast<float>(record.totalCoin) / kCoinsForFullShare) +
                         Clamp01(static_cast<float>(record.totalBuild) / kBuildsForFullShare);
    // At level 1 with shares adding up to 1.5 this is 0.15 * 400 * 1.5 / 5 = 18, plus 100; a
    // killed ghost makes it 258, and a loss then leaves 129.
    int64_t experience =
        int64_t{Truncate(kPerformanceExpFactor * toComplete * shares / kManPerformanceDivisor)} +
        kBaseExperience;
    if (record.isKillGhost) experience += Truncate(kGhostKillBonusFactor * toComplete);
    return HalvedWhenLost(experience, success);
}

std::vector<MatchResultCalculator::StoryIncrement> MatchResultCalculator::ManLifeStory(
    const ManMatchRecord& record, bool success) {
    std::vector<StoryIncrement> increments;
    if (success) increments.push_back({StoryType::获胜总数, 1});
    increments.push_back({StoryType::游玩局数总数, 1});
    // Added even when no room was held, with a count of 0.
    increments.push_back({StoryType::伤害总数, PlayerRoomGhostHurt(record)});
    // A clock that went backwards (or NaN) plays no time.
    if (record.elapsedSeconds >= 0.0f)
        increments.push_back({StoryType::游玩时间总数, Truncate(record.elapsedSeconds)});
    return increments;
}

GhostGameResult MatchResultCalculator::GhostResult(const GhostMatchRecord& record, bool success) {
    return GhostGameResult{
        .killNumber = record.killNumber,
        .outputDamage = Truncate(record.attack_damageTotal),
        .takeDamage = Truncate(record.hurt_damageTotal),
        .earnSpecial = success ? kGhostSpecialCoinWhenWon : kSpecialCoinWhenLost,
        .isMvp = success,
    };
}

int32_t MatchResultCalculator::GhostExperience(const GhostMatchRecord& record, int32_t level, bool success) {
    const int32_t toComplete = ExperienceToCompleteLevel(level);
    const float shares = Clamp01(record.elapsedSeconds / kSecondsForFullShare) +
                         Clamp01(record.attack_damageTotal / kDamageForFullShare) +
                         Clamp01(record.hurt_damageTotal / kDamageForFullShare);
    const int64_t performance =
        Truncate(kPerformanceExpFactor * static_cast<float>(toComplete) * shares / kGhostPerformanceDivisor);
    // Multiplied in double, so kills times experience cannot overflow an int; 2 kills at level 1
    // give 2 * 400 * 0.06 = 48.
    const int64_t killBonus = Truncate(static_cast<double>(record.killNumber) *
                                       static_cast<double>(toComplete) * kManKillBonusFactor);
    return HalvedWhenLost(performance + kBaseExperience + killBonus, success);
}

}  // namespace hushvale
