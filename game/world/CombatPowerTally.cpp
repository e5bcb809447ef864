#include "game/world/CombatPowerTally.h"

namespace hushvale {
namespace {

constexpr float kSpecialWeight = 0.2f;
constexpr float kCoinWeight = 0.5f;
constexpr float kPowerWeight = 0.8f;
constexpr float kIncomeWeight = 0.4f;
constexpr float kAttackScale = 16.0f;
constexpr float kAttackWeight = 0.3f;
// The door's blood with its regeneration, against the ghost's blows.
constexpr float kDoorRegenFactor = 1.0625f;
constexpr float kDoorBlowScale = 16.0f;
constexpr float kDoorScale = 1.67f;
constexpr float kDoorWeight = 0.1f;

}  // namespace

float CombatPowerTally::Evaluate(float doorTotalBlood, float ghostTotalBlood, float ghostAttack) const {
    // Single-precision, in this grouping, so every room is ranked the same way.
    const float income = (kCoinWeight * coinsPerSecond + kPowerWeight * powerPerSecond) * kIncomeWeight;
    const float weapons =
        ghostTotalBlood > 0.0f ? attack * kAttackScale / ghostTotalBlood * kAttackWeight : 0.0f;
    const float door = ghostAttack > 0.0f ? doorTotalBlood * kDoorRegenFactor / ghostAttack * kDoorBlowScale *
                                                kDoorScale * kDoorWeight
                                          : 0.0f;
    return kSpecialWeight * static_cast<float>(specialProps) + (income + (weapons + door));
}

}  // namespace hushvale
