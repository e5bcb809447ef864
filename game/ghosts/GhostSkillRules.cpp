/*
 * Stateless arithmetic that turns blood shares and a level into door time, a roll period and two
 * chances.
 */
#include "game/ghosts/GhostSkillRules.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace hushvale {
namespace {

template <class T>
T Fraction(T value) {
    return std::clamp(value, T(0), T(1));
}

}  // namespace

// Only the top is capped: full against full gives 80 - 30 = 50, while 0.3 against full gives 24 -
// 30 = -6.
float GhostSkillRules::DoorAttackSeconds(float ghostBloodPercent, float doorBloodPercent) {
    return std::min(Fraction(ghostBloodPercent) * kDoorSecondsPerGhostBlood -
                        Fraction(doorBloodPercent) * kDoorSecondsPerDoorBlood,
                    kMaxDoorSeconds);
}

float GhostSkillRules::CrazyPeriodSeconds(int level) {
    return std::max(kCrazyBasePeriod - kCrazyPeriodPerLevel * static_cast<float>(level), kCrazyMinPeriod);
}

double GhostSkillRules::CrazyChance(float doorBloodPercent) {
    return 1.0 - kCrazyDoorShare * Fraction(static_cast<double>(doorBloodPercent));
}

double GhostSkillRules::ShockChance(float hurtPercent, int level) {
    const double turn = Fraction(static_cast<double>(hurtPercent)) * level / kShockLevelScale;
    // Past one half turn the sine goes negative and the clamp makes it 0; half the blood at level
    // 20 gives 1.
    return Fraction(std::sin(turn * std::numbers::pi));
}

}  // namespace hushvale
