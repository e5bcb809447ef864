#pragma once

namespace hushvale {

// What a room's standing props add up to, for the ghost side's choice of a target room.
struct CombatPowerTally {
    float attack = 0.0f;          // A: flying weapons' attack
    float coinsPerSecond = 0.0f;  // C: producers' coins per tick
    float powerPerSecond = 0.0f;  // E: producers' power per tick
    int specialProps = 0;         // S: special props standing

    // A ghost without blood or attack (none in the match) makes its term 0 rather than
    // infinite, so rooms still rank by what they hold.
    float Evaluate(float doorTotalBlood, float ghostTotalBlood, float ghostAttack) const;
};

}  // namespace hushvale
