#pragma once

namespace hushvale {

// The computer ghost's numbers: how long it breaks a door, and the odds of its two skills.
// Fractions are clamped to 0..1 before use.
class GhostSkillRules final {
public:
    GhostSkillRules() = delete;

    static constexpr float kDoorSecondsPerGhostBlood = 80.0f;
    static constexpr float kDoorSecondsPerDoorBlood = 30.0f;
    static constexpr float kMaxDoorSeconds = 50.0f;
    static constexpr float kCrazyBasePeriod = 45.0f;
    static constexpr float kCrazyPeriodPerLevel = 2.0f;
    static constexpr float kCrazyMinPeriod = 20.0f;
    static constexpr double kCrazyDoorShare = 0.95;
    static constexpr double kShockLevelScale = 20.0;

    // Seconds the ghost keeps at a door; 0 or less means it leaves at once.
    static float DoorAttackSeconds(float ghostBloodPercent, float doorBloodPercent);
    // Seconds between berserk rolls.
    static float CrazyPeriodSeconds(int level);
    // Near certain against a broken door, 5 % against a whole one.
    static double CrazyChance(float doorBloodPercent);
    // Rises with the share of blood lost in a hit and with the level, then falls past a half turn.
    static double ShockChance(float hurtPercent, int level);
};

}  // namespace hushvale
