#pragma once

#include <cstdint>

namespace hushvale {

// What a ghost-mode match left behind for the player's ghost, gathered by the match
// controller when it ends.
struct GhostMatchRecord {
    float elapsedSeconds = 0.0f;  // now minus the match's start
    int32_t killNumber = 0;
    float attack_damageTotal = 0.0f;
    float hurt_damageTotal = 0.0f;
};

}  // namespace hushvale
